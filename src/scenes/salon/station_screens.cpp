/*
 * Builds a hidden panel for each row of kPanels, with a content area in its lower part and a Done
 * button beneath that. Each panel is registered with the UI manager and returned in a map under
 * the same UIType, so the caller can fill its content later.
 */
#include "scenes/salon/station_screens.h"

#include "salon/stations/on_click_end_service.h"
#include "salon/ui/ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/round/screens_parts.h"

namespace scenes {
namespace {

constexpr glm::vec2 kDoneSize{400, 136};
// The button's centre above the bottom edge: over the banner's strip, with air.
constexpr float kDoneFromBottom = round::kBottomClear + 30 + kDoneSize.y / 2;
constexpr float kContentTop = 0.45f;    // the panel's lists keep below this share of the screen

// Each type here matches a panel named in station_kinds.cpp; a type without a row gets no screen
// and no map entry.
constexpr struct {
  UIType type;
  const char* name;
} kPanels[] = {
    {UIType::HairStylePanel, "HairStylePanel"},
    {UIType::MakeUpPanel, "MakeUpPanel"},
    {UIType::SkinColorPanel, "SkinColorPanel"},
    {UIType::CustomBodyPanel, "CustomBodyPanel"},
};

StationScreen BuildOne(engine::SceneObject& hud, const char* name) {
  engine::SceneObject& panel = kit::Stretched(name, hud);
  kit::RectOf(panel).pivot = {0.5f, 0};
  engine::SceneObject& content = kit::Stretched("content", panel);
  engine::RectTransform& area = kit::RectOf(content);
  area.anchorMax = {1, kContentTop};
  // The margin comes to kBottomClear + 186: 98 up to the button's centre, 68 to its top and 20 of
  // air. Shrinking by that much and moving up by half of it lifts the bottom edge alone and leaves
  // the top at kContentTop.
  area.sizeDelta = {0, -(kDoneFromBottom + kDoneSize.y / 2 + 20)};
  area.anchoredPosition = {0, (kDoneFromBottom + kDoneSize.y / 2 + 20) / 2};
  kit::ButtonParts done = kit::PillButton(panel, "doneBtn", "Done", kit::Role::Confirm, kDoneSize);
  kit::Place(done.object, {0.5f, 0}, {0, kDoneFromBottom - kDoneSize.y / 2});
  done.object.AddComponent<OnClickEndService>();
  panel.GetTransform().SetLocalScale(glm::vec3(0));
  panel.SetActive(false);
  return {&panel, &content, &done.object};
}

}  // namespace

std::map<UIType, StationScreen> BuildStationScreens(engine::SceneObject& hud, UIManager& ui) {
  std::map<UIType, StationScreen> screens;
  for (const auto& p : kPanels) {
    StationScreen s = BuildOne(hud, p.name);
    ui.UI.Add(p.type, {s.panel});
    screens[p.type] = s;
  }
  return screens;
}

}  // namespace scenes
