#pragma once
// Bot: a rival contestant moved by a navigation agent. In the lobby it wanders; in the salon it
// follows the round's outfit plan (item kind -> count): it walks to display items and puts them on,
// visits the service stations, and wanders in between. At show time it completes its outfit at
// once. Every timed step is a real-time delayed call whose handle it keeps, and each first checks
// that the agent is still enabled. Main thread.
//
// "The agent is enabled" means the bot is moving on its own (StartRandomMove until
// StopRandomMove). While it sits or stands at a station the navigation component itself is off,
// so that the mesh does not pull it out of the chair; it is put back at the station's exit point
// when the bot leaves. A Hair entry of the plan counts as met for the next step once the bot has
// been to the hair salon in this round (cleared by StartTheme); Ready() and the show-time
// completion count Hair by the worn count.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "body/modify/modify_path_types.h"
#include "character/character.h"
#include "character/shadow.h"
#include "character/sitdown.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "salon/bots/bot_plan.h"
#include "salon/stations/customize_item.h"

class CharacterSO;
class CheckPos;
class ClothingDisplayItem;
class MapNavigator;
namespace engine {
class NavAgent;
class MeshRenderer;
}  // namespace engine

enum class PickItem : int { FewItems = 0, ManyItems = 1 };
enum class PickBody : int { None = 0, RandomBody = 1, RightBody = 2 };

struct DraftItem {
  engine::Sprite itemIcon;
  ItemType itemtype = ItemType::Shirt;
  std::string itemId;
};

class Bot : public Character {
 public:
  DictionaryLite<ItemType, int> defaultClothing;  // this round's outfit plan
  int iskin = 3;
  bool bskin = false, bemotion = false;
  engine::Ref<engine::NavAgent> agent;
  engine::Ref<Shadow> _shadow;
  std::vector<engine::Ref<engine::MeshRenderer>> _clothes;  // lobby clothes, tinted
  bool _special = false, _silly1 = false, _silly2 = false;
  DictionaryLite<ItemType, std::string> _sillySet1, _sillySet2;
  PickItem _pickItem = PickItem::FewItems;
  PickBody _pickBody = PickBody::None;
  engine::Ref<CheckPos> _botCheckPos;
  bool canModifyPath = true;
  bool usePresetItem = false;
  std::vector<DraftItem> items;
  // The dirt prank's soiling, run on a first-game silly2 bot when the show begins; the prank
  // system sets it (nothing happens while it is empty).
  std::function<void(Character&)> dirtPrank;

  engine::Routine OnFirstFrame() override;

  // --- the round (bot.cpp)
  void ResetAfterPlay(bool reset);
  void ShowBotRandomInfor(bool show);
  void StartTheme(const DictionaryLite<ItemType, int>& plan);
  void StopRandomMove();
  void StartRandomMove();
  void ClearTween();
  void BotRandomInfor();
  void LobbyEmoAndHair();
  void LobbyClothesColor();
  void SetGender(std::vector<GenderType> genders) { _genders = std::move(genders); }
  void SetScaleValues(std::map<ModifyPathType, float> values) { _scaleValues = std::move(values); }
  Shadow* GetShadow() const { return _shadow.TryGet(); }
  Sitdown* GetSitdown() const { return _sitdown.TryGet(); }
  bool Ready() const;
  bool HairVisited() const { return hairVisited_; }
  bool Moving() const { return moving_; }
  int PlayTime() const { return _playTime; }
  const std::vector<GenderType>& Genders() const { return _genders; }
  const std::map<ModifyPathType, float>& ScaleValues() const { return _scaleValues; }
  bool HasSwitchModifyPath() const { return _hasSwitchModifyPath; }
  // Items of the kind worn now; kinds with at least one item worn.
  int WornCount(ItemType type) const;
  int WornKinds() const;

  // --- stations, reshaping, levelling and show-time dressing (bot_stations.cpp, bot_body.cpp)
  void UseCustomizeItem(CustomizeType type);
  void EndService(std::function<void()> subAction);
  void EquipHair(int tries);
  using Character::EquipEmotion;  // the face of that name
  void EquipEmotion(int tries);
  void SwitchSkinColor(int tries);
  void SwitchModifyPath(bool inSkin);
  void ResetModifyPath();
  void LobbyModifyPath(bool reset);
  void AdjustGroundOffset(bool inSkin, bool reset);
  void AutoEquipItem();
  void UsePresetItem();
  CustomizeItem* TargetCustomizeItem() const { return targetCustomizeItem.TryGet(); }
  engine::SceneObject* GetActiveCheckPos() const;

 private:
  void RandomPos();
  void MoveToCDI();
  void OnWanderArrived();
  void VisitBooth(ItemType type);
  // The display item a bot takes for a kind (the silly sets in the first game), with its colour
  // ((0, 0, 0, 0) for a random one); none when the map shows no item of the kind.
  ClothingDisplayItem* ChooseDisplayItem(ItemType type, glm::vec4& color) const;
  void EquipChosen(ItemType type, const std::string& itemId, glm::vec4 color);
  void OnStationArrived();
  void LeaveStation();
  void SetAgentComponent(bool on);
  void StartWait(std::function<void()> onArrival);
  BotPlanView PlanView() const;
  const CharacterSO* Data() const;
  bool FirstGame() const;
  engine::Routine ArrivalWait(std::function<void()> onArrival);
  engine::Routine ModifyAgentOffset(engine::Ref<engine::SceneObject> checkPos, bool offShadow);

  engine::Ref<engine::SceneObject> targetPoint;
  engine::Ref<MapNavigator> nav;
  std::vector<ItemType> customizeItem{ItemType::Hair, ItemType::Emotion};
  engine::RoutineId wait;
  bool _hasLobbyEmoAndHair = false;
  int _playTime = 0;
  std::vector<GenderType> _genders;
  std::map<ModifyPathType, float> _scaleValues;
  bool _hasSwitchModifyPath = false;
  engine::Ref<Sitdown> _sitdown;
  engine::Ref<CustomizeItem> targetCustomizeItem;
  engine::TweenHandle _useServiceTween, moveToCDITween, equipEmoTween, equipHairTween, switchColorTween,
      randomPosTween;
  engine::RoutineId _adjustGroundOffsetRoutine, _modifyAgentOffsetRoutine;
  engine::TweenHandle lobbyTween_, headPosTween_;
  bool moving_ = false;       // the agent is "enabled": the bot moves on its own
  bool seated_ = false;       // at a station, the navigation component off
  bool hairVisited_ = false;  // this round
  bool leaving_ = false;      // a station's door is opening for the bot
  glm::vec4 boothColor_{0};
};
