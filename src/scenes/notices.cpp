/*
 * Builds the "no ads" and "no internet" notices on one canvas and wires them to their manager. The
 * helpers above BuildNotices() give both panels the same picture disc, message and spacing; the
 * panels are then hidden, and their objects and buttons are handed to a UINotifManager on an
 * object of its own.
 */
#include "scenes/notices.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "scenes/kit/kit.h"
#include "services/ui_notif_manager.h"

namespace scenes {
namespace {

constexpr int kNoticesSortOrder = 50;  // over the HUD and its panels, under the ads
constexpr glm::vec2 kCardSize{880, 980};
constexpr float kPicture = 260;
constexpr glm::vec2 kButtonSize{560, 136};

// A disc in `face` that holds the notice's picture.
engine::SceneObject& Disc(engine::SceneObject& body, glm::vec4 face, glm::vec4 lip) {
  // The disc is a child of this holder rather than of the body, so the body's layout group places
  // the holder and the disc keeps its square size.
  engine::SceneObject& holder = kit::Box("picture", body, {0, kPicture});
  engine::SceneObject& disc = kit::Box("Disc", holder, {kPicture, kPicture});
  kit::ShapeStyle round;
  round.face = face;
  round.lip = lip;
  round.radius = kPicture / 2;
  kit::AddShape(disc, round).touchable = false;
  return disc;
}

// The Wi-Fi sign: three arcs over a dot, in white.
void WifiSign(engine::SceneObject& disc) {
  constexpr float kArc = 22, kDot = 38;
  // The arcs and the dot share this centre, which keeps them concentric. The arcs' outer radii are
  // 118, 80 and 42, steps of 38, so with arcs 22 thick a gap of 16 stays between neighbours.
  const glm::vec2 base{0, -56};
  for (float diameter : {236.f, 160.f, 84.f}) {
    engine::SceneObject& arc = kit::Box("Arc", disc, glm::vec2(diameter), {0.5f, 0.5f}, base);
    auto& ring = arc.AddComponent<engine::UiImage>();
    ring.type = engine::UiImage::Type::Filled;
    ring.fill = engine::UiImage::Fill::Radial;
    ring.fillOrigin = 2;  // from the top, a quarter turn either way once turned
    ring.fillAmount = 0.25f;
    ring.ringWidth = kArc;
    ring.touchable = false;
    // A quarter fill spans 90 degrees to one side of the top; turning it by half of that centres
    // the arc on the vertical, 45 degrees either way.
    arc.GetTransform().SetLocalEulerAngles({0, 0, 45});
  }
  engine::SceneObject& dot = kit::Box("Dot", disc, {kDot, kDot}, {0.5f, 0.5f}, base);
  kit::ShapeStyle round;
  round.face = kit::colour::kWhite;
  round.radius = kDot / 2;
  round.rim = 0;
  round.lipHeight = 0;
  kit::AddShape(dot, round).touchable = false;
}

void Words(engine::SceneObject& body, const char* text) {
  engine::SceneObject& o = kit::Box("message", body, {0, 220});
  kit::LabelStyle ink;
  ink.size = kit::size::kBodyText;
  ink.colour = kit::colour::kPlum;
  ink.outline = 0;
  kit::AddLabel(o, "Text", text, ink).wrap = true;
}

kit::PanelParts Notice(engine::SceneObject& canvas, const char* name, const char* title, glm::vec2 size) {
  kit::PanelParts panel = kit::Panel(canvas, name, title, size);
  // Needs kit::Panel to have put a LayoutGroup on the body.
  panel.body.GetComponent<engine::LayoutGroup>()->spacing = {0, 30};
  return panel;
}

}  // namespace

UINotifManager& BuildNotices() {
  engine::SceneObject& canvas = engine::CreateObject("Notices");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>().sortOrder = kNoticesSortOrder;

  // This notice has one button where the other has two, so its card is 860 high instead of 980.
  kit::PanelParts noAds = Notice(canvas, "noAdsPanel", "No ads", {kCardSize.x, 860});
  engine::SceneObject& adDisc = Disc(noAds.body, kit::colour::kSky, kit::colour::kSkyLip);
  kit::Box("PlayMark", adDisc, {104, 120}, {0.5f, 0.5f}, {10, 4}).AddComponent<kit::PlayMark>().outline = 0;
  Words(noAds.body, "No ads available right now.\nTry again in a little while!");
  kit::ButtonParts noAdsExit = kit::PillButton(noAds.body, "noAdsExitButton", "OK", kit::Role::Confirm, kButtonSize);

  kit::PanelParts offline = Notice(canvas, "noInternetPanel", "No internet", kCardSize);
  WifiSign(Disc(offline.body, kit::colour::kViolet, kit::colour::kVioletLip));
  Words(offline.body, "The salon needs the internet.\nCheck your Wi-Fi and come back!");
  kit::ButtonParts settings =
      kit::PillButton(offline.body, "internetSettingButton", "Wi-Fi settings", kit::Role::Lead, kButtonSize);
  kit::ButtonParts offlineExit = kit::PillButton(offline.body, "noInternetExitButton", "OK", kit::Role::Confirm, kButtonSize);

  // The panels are switched off rather than the canvas, so each can be shown without the other.
  for (engine::SceneObject* o : {&noAds.object, &offline.object}) o->SetActive(false);

  // On an object outside the canvas, the manager stays active while both panels are hidden. Its
  // fields are filled after it is added, so they are complete only when this function returns.
  auto& manager = engine::CreateObject("UINotifManager").AddComponent<UINotifManager>();
  manager._noAdsPanel = &noAds.object;
  manager._noAdsExitButton = &noAdsExit.button;
  manager._noInternetPanel = &offline.object;
  manager._noInternetExitButton = &offlineExit.button;
  manager._internetSettingButton = &settings.button;
  return manager;
}

}  // namespace scenes
