/*
 * Builds the HUD canvas and connects its pieces by pointer. The counters come first, because the
 * effect layer keeps pointers to their texts and icons; the screen manager is then given the
 * effect layer and two hidden toasts. The sound panel is built last, on the settings button made
 * earlier. Child order matters as well, since later siblings lie over earlier ones.
 */
#include "scenes/hud.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "salon/ui/effect_system.h"
#include "salon/ui/ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/sound_panel.h"

namespace scenes {
namespace {

constexpr int kHudSortOrder = 10;
constexpr glm::vec2 kGoldAt{40, -40}, kStarAt{40, -150};  // from the top left
constexpr glm::vec2 kSettingsAt{-95, -110};                  // from the top right
constexpr glm::vec2 kSprite{96, 96};
constexpr float kSprayDeviation = 220;

kit::IconGraphic& FlyingIcon(engine::SceneObject& parent, const char* icon) {
  engine::SceneObject& o = kit::Box(icon, parent, kSprite);
  return o.AddComponent<kit::IconGraphic>(icon);
}

// The review texts, by grade: what a rating of an item or a body part says.
engine::SceneObject& ReviewText(engine::SceneObject& parent, const char* name, const char* words, glm::vec4 colour) {
  engine::SceneObject& o = kit::Box(name, parent, {700, 140});
  kit::LabelStyle style;
  style.size = kit::size::kTitleText;
  style.colour = colour;
  kit::AddLabel(o, "text", words, style);
  // Starts hidden, as the three grades share the same place on the screen.
  o.SetActive(false);
  return o;
}

// Both counters must already exist and must live as long as the effects, which hold pointers to
// their value texts and icon objects.
void BuildEffects(engine::SceneObject& hud, EffectSystem& effects, const kit::Counter& gold, const kit::Counter& star) {
  effects.deviation = kSprayDeviation;
  engine::SceneObject& content = kit::Stretched("Effects", hud);
  effects.goldContent = &content;
  effects.goldTxt = &gold.value;
  effects.starTxt = &star.value;
  // The effects get a factory rather than a finished icon, so each call makes a fresh sprite under
  // the parent it is handed.
  effects.goldObj = [](engine::SceneObject& parent) -> engine::SceneObject& { return FlyingIcon(parent, "coin").Owner(); };
  effects.starObj = [](engine::SceneObject& parent) -> engine::SceneObject& { return FlyingIcon(parent, "star").Owner(); };
  engine::SceneObject& centre = kit::Box("sprayFrom", content, {10, 10}, {0.5f, 0.5f});
  // Coins and stars spray from the same small box at the centre and part ways only at their
  // targets, the icons of their own counters.
  effects.startPos = effects.starStartPos = &centre;
  effects.targetPos = &gold.icon.Owner();
  effects.starTargetPos = &star.icon.Owner();
  // The two marker boxes sit 120 and 420 above the centre, so a review text has 300 units to
  // travel between them.
  effects.reviewTextStartPos = &kit::Box("reviewFrom", content, {10, 10}, {0.5f, 0.5f}, {0, 120});
  effects.reviewTextEndPos = &kit::Box("reviewTo", content, {10, 10}, {0.5f, 0.5f}, {0, 420});
  // The order runs from the worst grade to the best, so a new text has to be put in at its rank.
  effects.textImgs = {ReviewText(content, "reviewMeh", "Meh...", kit::colour::kSky),
                      ReviewText(content, "reviewNice", "Nice!", kit::colour::kMint),
                      ReviewText(content, "reviewPerfect", "Perfect!", kit::colour::kGold)};
}

// A toast whose message is the text the screen manager writes ("+120").
engine::SceneObject& ResourceToast(engine::SceneObject& hud, const char* name, glm::vec2 offset, engine::Ref<engine::Text>& text) {
  kit::ToastParts toast = kit::Toast(hud, name, "+0");
  kit::Place(toast.object, {0, 1}, offset);
  // Hands the toast's text back through the caller's reference, which is how the screen manager
  // gets hold of the line it rewrites.
  text = &toast.text;
  toast.object.SetActive(false);
  return toast.object;
}

}  // namespace

engine::SceneObject& BuildHud() {
  auto& hud = engine::CreateObject("HUD");
  hud.AddComponent<engine::RectTransform>();
  hud.AddComponent<engine::Canvas>().sortOrder = kHudSortOrder;

  kit::Counter gold = kit::CounterPill(hud, "goldTxt", "coin", "0");
  kit::Place(gold.object, {0, 1}, kGoldAt);
  kit::Counter star = kit::CounterPill(hud, "starTxt", "star", "0");
  kit::Place(star.object, {0, 1}, kStarAt);

  kit::IconButtonParts settings = kit::IconButton(hud, "settingBtn", "settings", "Settings");
  kit::Place(settings.object, {1, 1}, kSettingsAt);

  auto& effects = hud.AddComponent<EffectSystem>();
  BuildEffects(hud, effects, gold, star);

  auto& ui = hud.AddComponent<UIManager>();
  ui.effectSystem = &effects;
  // The toast heights, -40 and -150, repeat those of kGoldAt and kStarAt, so moving a counter
  // means moving its toast too.
  ui.notifications.Add(NotifiType::AddGold, &ResourceToast(hud, "AddGold", {330, -40}, ui.increaseGoldTxt));
  ui.notifications.Add(NotifiType::AddStar, &ResourceToast(hud, "AddStar", {330, -150}, ui.increaseStarTxt));

  BuildSoundPanel(hud, settings.button);
  return hud;
}

}  // namespace scenes
