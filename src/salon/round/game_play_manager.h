#pragma once
// GamePlayManager: the round driver of the game scene. Lobby and start press, the theme draw and
// its roulette (game_play_manager_lobby.cpp); the round start in the room, the player's items,
// colour and decal edits and the stylist (_dressing.cpp); sitting down at a station and getting
// up again (_stations.cpp); the show, the catwalk walks, the vote and the skip (_show.cpp); the
// result table, the claim and the reset to the lobby (_results.cpp). It owns none of the objects
// it refers to; the scene builder fills the fields.
//
// Contestants: `characters` holds the five rivals in `bots` order and the player; from the round
// start on the player is its last entry, and the catwalk order, the result table and the podium
// follow it. In the first round (play count 0) only rivals 3 and 4 take part.
//
// Once a round: a second start press while the roulette runs, a second show (the podium button,
// the countdown's end, a late refusal tap), a late extension reward during the show and a second
// claim are each dropped, so one press, tap, reward or timer can only move the round forward.
// Every delayed call runs in real time and its handle is kept, so the reset can kill it.
// Main thread only; ad rewards come back on it, frames after the press.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "character/character_so.h"
#include "character/theme_so.h"
#include "engine/animation/tween_handle.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "events/body_ui_event.h"
#include "events/game_play_event.h"
#include "events/item_event.h"
#include "salon/camera/virtual_camera.h"

class Bot;
class CabinSystem;
class CameraZoom;
class ClaimGold;
class CountdownTime;
class CustomizeItem;
class DemonstrationCameraSystem;
class HideObjectSystem;
class ItemInforManager;
class Player;
class PlayerCameras;
class ResultsRow;
class RotateView;
class Shadow;
class Sitdown;
class UIManager;
class BaseItem;
class Character;

class GamePlayManager : public engine::Component {
 public:
  static constexpr float kCounterSeconds = 1;
  static constexpr float kPanelSeconds = 0.25f;
  static constexpr float kStartDelaySeconds = 6;
  static constexpr int kFirstRoundRival = 3;  // the first rival who takes part in the first round
  static constexpr int kPlayerIndex = 5;      // the player's place in `characters` once a round starts
  static constexpr int kFirstRoundStarBonus = 8;
  static constexpr int kAdGold = 500;

  // --- references (filled by the scene builder)
  engine::Ref<CharacterSO> characterData;
  engine::Ref<ThemeSO> themeData;
  engine::Ref<CountdownTime> cdTime;
  engine::Ref<::ClaimGold> claimGold;  // the panel (the operation ClaimGold pays)
  engine::Ref<HideObjectSystem> hideObjectSystem;
  engine::Ref<ItemInforManager> itemInforManager;
  engine::Ref<engine::Component> outliner;  // switched off during the show (optional)
  engine::Ref<UIManager> uiManager;          // taken from its singleton at the first frame
  engine::Ref<engine::SceneObject> playerRotation, camFlPlayer;
  engine::Ref<Player> player;
  std::vector<engine::Ref<Bot>> bots;
  std::vector<engine::Ref<Character>> characters;  // see the header
  engine::Ref<engine::SceneObject> room, catwalkStage, lobby;
  engine::Ref<engine::Button> skipTimeBtn, catwalkSkipTimeBtn, startBtn, hideResultTable, swicthTheme;
  engine::Ref<engine::Button> stylistBtn, stylistBtn2, watchAdsGetGoldBtn;
  engine::Ref<engine::UiImage> stylistCoutdown;
  engine::Ref<Sitdown> sitDown;
  engine::Ref<Shadow> shadow;
  engine::Ref<RotateView> rotateView;
  engine::TweenHandle tStartDelaycall;
  engine::Ref<CabinSystem> cabinSystem;
  engine::Ref<DemonstrationCameraSystem> catwalkCameraSystem;
  engine::Ref<engine::Camera> camera;
  engine::Ref<VirtualCamera> cam, camNoDamping;
  // Takes the cameras off the player onto a map point and gives them back (the player's rig).
  engine::Ref<PlayerCameras> playerCameras;
  engine::Ref<CameraZoom> cameraZoom;  // the lens tweens of `cam` and `camNoDamping`
  engine::Ref<engine::SceneObject> transferPos, startPoint, endPoint, outPoint, catwalkCamPos, showRankPos,
      catWalkStartPos;
  engine::Ref<Character> currentCharacterCatwalk;
  std::vector<float> timeMoveTransferPos{1, 2, 2, 3, 3, 3};
  bool canVote = false;
  bool bHideResultTable = false;
  std::vector<engine::Ref<ResultsRow>> results;
  bool useService = false;
  engine::Ref<BaseItem> currentItemEdit;
  // The screens that are a later piece of work; each is called only when it is there.
  std::function<void(const std::string& itemName)> hairListMark, hairListDrop, beardListDrop, emoListMark;
  std::function<void()> emoListClear, hairListClear, bodyListClear;
  std::function<void(BaseItem* item)> colorPickerUpdate;
  // The star and coin multiples of the boosters (a later piece); none: 1 and 1.
  struct Multiples {
    float star = 1, coin = 1;
  };
  std::function<std::optional<Multiples>()> boosterMultiples;

  CustomizeItem* CurrentCustomizeItem() const;
  void SetCurrentCustomizeItem(CustomizeItem* item);

  // Listens to ItemEvent, GamePlayEvent and BodyUIEvent from creation to destruction.
  void OnCreated() override;
  void OnDestroyed() override;
  engine::Routine OnFirstFrame() override;
  void OnBusEvent(const ItemEvent& e);
  void OnBusEvent(const GamePlayEvent& e);
  void OnBusEvent(const BodyUIEvent& e);

  // --- lobby (game_play_manager_lobby.cpp)
  // The start press, and the re-draw after the switch-theme ad; ignored once the round began.
  void StartOnClick();
  // The next theme: the five basic themes in table order, then a random one not yet played,
  // starting over when all have been played. Records it as played. Needs a theme table.
  ThemeSO::ThemeInfor RandomThemeName(bool reset);

  // --- dressing (game_play_manager_dressing.cpp)
  void StartTheme();
  void PBS();  // the player to the end of `characters`, the others keeping their order
  void UseService();
  void EndService();
  void PlayerEquipItem(int itemScore, const engine::Sprite& itemIcon, ItemType itemType, const std::string& itemId,
                       const std::string& itemName, bool playerAct, glm::vec4 color, int colorIndex);
  void PlayerUnequipItem(ItemType itemType, const std::string& itemId);
  static int ConvertScoreToIndex(int score);  // 5 -> 2, 3 -> 1, else 0
  void StylistEquipItem();
  bool HideStylistButton() const;
  void StylistButtonActive();

  // --- show (game_play_manager_show.cpp)
  // Begins the show once a round (from the countdown's end, its refusal or the podium button).
  void ShowTime();
  void StartCatwalkShow(int i);
  void SkipCatwalkShow();
  void SetSubScore(int i);  // the vote for the walking rival, 1 to 5

  // --- results, claim, reset (game_play_manager_results.cpp)
  void ShowCatwalkResult();
  void SetUpResultTable();
  void BubbleSort();
  void HideResultTable();
  // Pays the round once: stars and gold by the rules in the .cpp; then back to the lobby.
  void ClaimGold(int gold, float xValue, bool ads);
  void NewTheme();
  void CamFollowPlayer();
  // The player's row in the sorted table: the active contestants ahead of it.
  int PlayerRank() const;
  // The stars and gold a claim pays (the play count already counts the round just ended).
  static int ClaimStars(int score, int playCount, int starMultiple);
  static int ClaimCoins(int gold, float xValue, bool ads, int coinMultiple);

  enum class Phase { Lobby, Roulette, Dressing, Show, Results, Claimed };
  Phase CurrentPhase() const { return phase_; }
  bool Active(const Character& c) const;

 private:
  void OnStartDelay();
  void WireButtons();
  void OnItemEquip(const ItemEvent& e);
  void ShowAfterCatwalkSetUp();
  void WalkToRunway(int walk);
  void WireClaimButtons();
  engine::TweenHandle Later(float seconds, std::function<void()> action);
  // Cuts the camera without damping to stand on `point`; nothing without the rig or the point.
  void HoldNoDampingAt(const engine::Ref<engine::SceneObject>& point);
  void KillRoundCalls();
  Character* At(int i) const;
  // Moves a contestant there, its rigid body too (a body left behind would pull it back).
  static void Place(Character& c, const glm::vec3& at);
  int Count() const { return static_cast<int>(characters.size()); }

  Phase phase_ = Phase::Lobby;
  engine::Ref<CustomizeItem> currentCustomizeItem;
  std::vector<engine::TweenHandle> roundCalls_;  // the show's and the results' pending calls
  engine::TimerId resultTimer_;
  int walkId_ = 0;     // rises with each walk, so a stopped walk's late callbacks do nothing
  int walkIndex_ = 0;  // the walker's entry in `characters`
  bool claimed_ = false;
};
