/*
 * Assembles the settings panel from kit parts and wires it up once. Popup shows and hides it,
 * GameSetting is handed the two sliders, and the opener and close button reach the Popup through
 * click handlers.
 */
#include "scenes/sound_panel.h"

#include "character/game_setting.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "scenes/kit/kit.h"
#include "scenes/popup.h"
#include "services/consent_flow_button.h"

namespace scenes {
namespace {

constexpr glm::vec2 kPanelSize{860, 560};
constexpr glm::vec2 kRowSize{700, 150};
constexpr float kSwitchWidth = 230;
constexpr glm::vec2 kPrivacySize{340, 120};

// One line of the panel: icon, name and its switch; returns the switch.
engine::Slider& SettingRow(engine::SceneObject& body, const char* name, const char* icon, const char* label) {
  engine::SceneObject& row = kit::Box(std::string(name) + "Row", body, kRowSize);
  kit::AddIcon(row, icon, {104, 104}, {0, 0.5f}, {30, 0}).color = kit::colour::kViolet;
  kit::LabelStyle style;
  style.size = kit::size::kBodyText;
  style.colour = kit::colour::kPlum;
  style.outline = 0;
  style.alignment = {0, 0.5f};
  engine::SceneObject& text = kit::Box("label", row, {330, 100}, {0, 0.5f}, {165, 0});
  kit::AddLabel(text, "text", label, style);
  kit::SliderParts control = kit::VolumeSlider(row, name, 1, kSwitchWidth);
  kit::Place(control.object, {1, 0.5f}, {-40, 0});
  // Whole numbers within 0 to 1 leave just two values, which is what makes a switch of a volume
  // slider.
  control.slider.wholeNumbers = true;
  control.slider.SetRange(0, 1, false);
  return control.slider;
}

}  // namespace

void BuildSoundPanel(engine::SceneObject& hud, engine::Button& opener) {
  kit::PanelParts panel = kit::Panel(hud, "SettingPanel", "Settings", kPanelSize);
  auto& popup = panel.object.AddComponent<Popup>();
  popup.card = &panel.card;
  popup.fade = &panel.fade;

  auto& settings = panel.object.AddComponent<GameSetting>();
  settings.music = &SettingRow(panel.body, "music", "music", "Music");
  settings.sound = &SettingRow(panel.body, "sound", "sound", "Sound");

  kit::CloseParts close = kit::CloseButton(panel.card, "closeBtn");
  kit::Place(close.object, {1, 1}, {30, 30});

  // The privacy options sit on the card's lower edge, shown only where the consent platform has
  // them (the button decides at its first frame, when the panel first opens).
  kit::ButtonParts privacy = kit::PillButton(panel.card, "privacyBtn", "Privacy", kit::Role::Title, kPrivacySize);
  kit::Place(privacy.object, {0.5f, 0});
  // With its pivot in the middle the button straddles the card's edge, half of its 120 height on
  // either side.
  kit::RectOf(privacy.object).pivot = {0.5f, 0.5f};
  privacy.object.AddComponent<Kestal::ConsentFlowButton>();

  // The handlers run long after this function has returned, so they capture a copy of this Ref and
  // not the local variables.
  engine::Ref<Popup> shown = &popup;
  opener.onClick.Add(&popup, [shown] { shown->Show(); });
  close.button.onClick.Add(&popup, [shown] { shown->Hide(); });
  // Hidden last, once everything is attached. The opener was there before the panel and is no part
  // of it, so it can still be clicked.
  panel.object.SetActive(false);
}

}  // namespace scenes
