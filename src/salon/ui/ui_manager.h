#pragma once
// UIManager: the game scene's screen manager. Every panel and button group is registered under a
// UIType, every toast under a NotifiType. It shows and hides them with a scale tween and an
// optional dimming backdrop, switches between the lobby, room and catwalk screen sets, pops toasts,
// runs the theme roulette and the start-in images before a round, the voting timer, and drives the
// gold and star counters through the effect layer. Main thread only; every timed step is in real
// time and owned by this component.
//
// The public fields are filled by the scene builder after it adds the component; the show and hide
// buttons of the entries are wired at the first frame. Calls for types, toasts or objects that are
// not there are ignored: no call raises an error to its caller.
//
// An entry is hidden (inactive), growing, shown or shrinking. Each show or hide kills the entry's
// running tween first, so the last call wins. Showing does not reset the scale: an entry hidden
// here grows from 0, one that was never hidden shows at once at its own scale. A toast that is
// showing cannot be restarted until it has been deactivated.

#include <functional>
#include <string>
#include <vector>

#include "character/theme_so.h"
#include "engine/animation/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/containers/dictionary_lite.h"
#include "foundation/singletons/singleton.h"
#include "salon/ui/effect_system.h"
#include "salon/ui/ui_type.h"

class UIManager : public Singleton<UIManager> {
 public:
  static constexpr float kButtonAnimSeconds = 0.25f;  // shows and hides wired to buttons
  static constexpr float kToastAnimSeconds = 0.25f;
  static constexpr int kRouletteSwitches = 6;
  static constexpr float kRouletteStepSeconds = 0.25f;
  static constexpr int kStartInFrom = 3;
  static constexpr float kStartInImageSeconds = 1.f;
  static constexpr float kGradingTickSeconds = 1.f;
  static constexpr float kIntroduceSeconds = 2.f;
  static constexpr float kResourceToastSeconds = 1.f;

  struct UIInfor {
    engine::Ref<engine::SceneObject> UI;
    engine::Ref<engine::SceneObject> blackPanel;  // optional
    std::vector<engine::Ref<engine::Button>> showBtn;
    std::vector<engine::Ref<engine::Button>> hideBtn;
    engine::TweenHandle tween;
  };

  engine::Ref<EffectSystem> effectSystem;
  DictionaryLite<UIType, UIInfor> UI;  // registration order
  DictionaryLite<NotifiType, engine::Ref<engine::SceneObject>> notifications;

  std::vector<UIType> catWalkUI{UIType::PosePanel};
  std::vector<UIType> waittingRoomUI{UIType::InputHandlePanel, UIType::StartBtn};
  std::vector<UIType> roomUI{UIType::InputHandlePanel, UIType::Theme,       UIType::WearingBtn,
                             UIType::StylistBtn,       UIType::MoreTimeBtn, UIType::GetBooster};
  std::vector<UIType> tutRoomUI{UIType::InputHandlePanel, UIType::Theme, UIType::WearingBtn};

  std::vector<engine::Sprite> cdSprs;  // the start-in digits, 0 to 3
  engine::Ref<engine::Text> themeNameTxt;
  engine::Ref<engine::UiImage> themeIconImg;
  engine::Ref<engine::Text> gradingThemeNameTxt;
  engine::Ref<engine::Text> randomThemeNameTxt;
  engine::Ref<engine::UiImage> randomThemeIconImg;
  std::vector<ThemeSO::ThemeInfor> themeInfors;
  engine::TweenHandle tScaleTimeImg;
  engine::Ref<engine::UiImage> countdownImg;

  engine::Ref<engine::Text> gradingCountdownTxt;
  engine::TweenHandle tGradingTimeDelaycall;

  engine::Ref<engine::Text> botIntroduceTxt;
  std::vector<std::string> botIntroduces{"Take a look at ", "Head over to ", "Next up is "};

  engine::Ref<engine::Text> goldTxt, starTxt;  // the counters are the effect layer's
  engine::Ref<engine::Text> increaseGoldTxt, increaseStarTxt;

  // Wires every entry's show buttons (ShowUI in 0.25 s) and hide buttons (HideUI in 0.25 s).
  engine::Routine OnFirstFrame() override;

  // Shows an entry: its backdrop and object are activated and it scales to 1 in `showTime`. With
  // `hideIfActiveSelf`, an entry that is active is hidden instead.
  void ShowUI(UIType popupType, float showTime, bool hideIfActiveSelf = false);
  void ShowUI(const std::vector<UIType>& types, float showTime, bool hideIfActiveSelf = false);
  void ShowUIAfterTime(UIType popupType, float time, float animTime);
  // Scales an entry to 0 in `hideTime`, then deactivates it and its backdrop and runs `callback`.
  void HideUI(UIType popupType, float hideTime, std::function<void()> callback = {});
  void HideUI(const std::vector<UIType>& types, float hideTime);

  // Screen sets: the set's entries show at once, every other registered entry hides at once. The
  // room set is the short first-round one while the profile has no finished round; the booster
  // offer leaves the full one for good when the scene has no BoosterManager.
  void ShowCatwalkUI();
  void ShowRoomUI();
  void ShowWaittingRoomUI();
  // Whether the object of any listed entry is active.
  bool CheckUIShow(const std::vector<UIType>& types) const;

  // Grows the toast in 0.25 s and shrinks and deactivates it `hideTime` after the call.
  void ShowNotifi(NotifiType type, float hideTime);

  void SetIconTheme(const engine::Sprite& icon);
  void LoadThemeName(const std::vector<ThemeSO::ThemeInfor>& themes);
  // Six other themes 0.25 s apart, then `theme` with the switch button and the start-in images;
  // the roulette closes 5.5 s after the call. A new roulette replaces one that is still switching.
  // With no other theme in the list the roulette keeps showing the same theme; the timing holds.
  void StartFakeRandomTheme(const ThemeSO::ThemeInfor& theme);
  void SetInfor(const std::string& themeName);
  // Digit `i` at scale 1 shrinks away in 1 s, then i - 1, down to 0; then the roulette closes.
  void ShowStartIn(int i);
  // Ends the start-in chain where it is; the roulette panel stays up.
  void StopStartIn();

  // "You have Ns to vote", counting down a second at a time, then "Vote completed" for a second.
  void ShowGradingTime(int i);
  void HideGradingTime();

  void ShowIntroduce(bool isPlayer, const std::string& characterName);
  void ShowIncreaseResource(int gold, int star);
  // Counts both counters to the profile's gold and stars in `goldAnim` seconds (0: at once).
  void UpdateResourceUI(float goldAnim);

 private:
  UIInfor* Find(UIType type);
  const UIInfor* Find(UIType type) const;
  void ShowSet(const std::vector<UIType>& set);
  void RouletteStep(ThemeSO::ThemeInfor target, ThemeSO::ThemeInfor shown, int switchCount);
  void ShowRouletteTheme(const ThemeSO::ThemeInfor& theme);
  void CloseRoulette();

  engine::TweenHandle rouletteStep_;
};
