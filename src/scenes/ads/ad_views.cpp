/*
 * Lays out the two house views that sit over the running game. BuildAdView makes the box, its face
 * and the one button, then hands over to Banner or MRec for the contents. Sizes are in units of a
 * 1080-wide reference, and FitAdView scales the whole view to the real canvas, so the layout code
 * never needs the screen's width. The caller has to run FitAdView after building and again
 * whenever the width changes.
 */
#include "scenes/ads/ad_views.h"

#include "engine/ui/controls/button.h"
#include "scenes/ads/ad_parts.h"
#include "scenes/kit/kit.h"

namespace scenes::ads {
namespace {

using platform::local::HouseAdFormat;
using platform::local::HouseCreative;
using platform::local::ViewPlace;

// Views are laid out on the reference width, where one point is this many units.
constexpr float kReferenceWidth = 1080;
// 1080 / 320 = 3.375 units to a point.
constexpr float kUnitsPerPoint = kReferenceWidth / kPointsAcross;
// In units the banner is 1080 x 168.75, the full reference width, and the MRec 1012.5 x 843.75.
constexpr glm::vec2 kBannerPoints{320, 50}, kMRecPoints{300, 250};

// The anchor is a fraction of the canvas with y growing upward, so 1 is the top edge. Centre and
// Custom both end up in the middle.
glm::vec2 AnchorOf(ViewPlace place) {
  switch (place) {
    case ViewPlace::Top: return {0.5f, 1};
    case ViewPlace::Bottom: return {0.5f, 0};
    case ViewPlace::Centre:
    case ViewPlace::Custom: break;  // a custom place has no point of its own here
  }
  return {0.5f, 0.5f};
}

// Text without an outline, for light faces; left-aligned and vertically centred unless told
// otherwise.
kit::LabelStyle Ink(float size, glm::vec4 colour, glm::vec2 alignment = {0, 0.5f}) {
  kit::LabelStyle style;
  style.size = size;
  style.colour = colour;
  style.outline = 0;
  style.alignment = alignment;
  return style;
}

// A small pill in the creative's colour that says what the ad wants (no button of its own).
void CallToAction(engine::SceneObject& view, const HouseCreative& creative, glm::vec2 size, glm::vec2 anchor,
                  glm::vec2 offset) {
  engine::SceneObject& pill = kit::Box("callToAction", view, size, anchor, offset);
  kit::ShapeStyle shape;
  shape.face = CreativeColour(creative);
  shape.lip = glm::mix(shape.face, kit::colour::kPlum, 0.35f);
  shape.radius = size.y / 2;
  shape.rim = 6;
  shape.lipHeight = 8;
  // The view's own button reports the click, so the pill must not catch the touch.
  kit::AddShape(pill, shape).touchable = false;
  kit::LabelStyle label;
  label.size = size.y * 0.4f;
  label.outline = kit::size::kOutlineSmall;
  // The text box is inset by 20 at the sides, so a long call to action keeps clear of the round
  // ends.
  kit::RectOf(kit::AddLabel(pill, "Text", creative.callToAction, label).Owner()).Stretch(20, 4, 20, 0);
}

void Banner(engine::SceneObject& view, const HouseCreative& creative) {
  const float height = kBannerPoints.y * kUnitsPerPoint;
  // The mark in the top left corner, the picture after it, the texts, the call to action right.
  constexpr float kPictureFrom = 100, kTextWidth = 420;
  // With a height of 168.75 the picture is 128.75 across and the texts start at 100 + 128.75 + 24
  // = 252.75. They end at 672.75, which leaves room for the 320-wide pill on the right; widen one
  // only with the other in mind.
  const float picture = height - 40, textFrom = kPictureFrom + picture + 24;
  kit::Place(CreativePicture(view, creative, picture), {0, 0.5f}, {kPictureFrom, 0});
  engine::SceneObject& title = kit::Box("headline", view, {kTextWidth, 70}, {0, 0.5f}, {textFrom, 26});
  kit::AddLabel(title, "Text", creative.title, Ink(44, kit::colour::kViolet)).bold = true;
  engine::SceneObject& by = kit::Box("advertiser", view, {kTextWidth, 50}, {0, 0.5f}, {textFrom, -34});
  kit::AddLabel(by, "Text", creative.advertiser, Ink(kit::size::kMinText, kit::colour::kPlum)).color.a = 0.7f;
  CallToAction(view, creative, {320, 104}, {1, 0.5f}, {-40, 0});
  // AdMark raises 46 to its own minimum if that is larger.
  kit::Place(AdMark(view, 46), {0, 1}, {12, -12});
}

void MRec(engine::SceneObject& view, const HouseCreative& creative) {
  const glm::vec2 size = kMRecPoints * kUnitsPerPoint;
  // Offsets run down from the top edge: the picture takes 50 to 350, the headline starts at 370
  // and the body at 470, ending at 640. The pill's top is at 843.75 - 50 - 120 = 673.75, so about
  // 34 units are left between them.
  kit::Place(CreativePicture(view, creative, 300), {0.5f, 1}, {0, -50});
  engine::SceneObject& title = kit::Box("headline", view, {size.x - 100, 90}, {0.5f, 1}, {0, -370});
  kit::AddLabel(title, "Text", creative.title, Ink(58, kit::colour::kViolet, {0.5f, 0.5f})).bold = true;
  engine::SceneObject& body = kit::Box("body", view, {size.x - 120, 170}, {0.5f, 1}, {0, -470});
  kit::AddLabel(body, "Text", creative.body, Ink(40, kit::colour::kPlum, {0.5f, 0.5f})).wrap = true;
  CallToAction(view, creative, {560, 120}, {0.5f, 0}, {0, 50});
  kit::Place(AdMark(view, 60), {0, 1}, {24, -24});
}

}  // namespace

engine::SceneObject& BuildAdView(engine::SceneObject& canvas, HouseAdFormat format, const HouseCreative& creative,
                                 ViewPlace place, std::function<void()> onClicked) {
  // Contents, size and face all hang on this one flag, so a third format would need its own branch
  // in each.
  const bool banner = format == HouseAdFormat::Banner;
  const glm::vec2 size = (banner ? kBannerPoints : kMRecPoints) * kUnitsPerPoint;
  engine::SceneObject& view = kit::Box(banner ? "Banner" : "MRec", canvas, size, AnchorOf(place));
  kit::ShapeStyle face;
  face.face = banner ? kit::colour::kPaper : CreativeTint(creative, 0.8f);
  face.lip = kit::colour::kPaperLip;
  face.radius = banner ? 0 : 48;
  face.rim = banner ? 6 : 10;
  face.lipHeight = banner ? 0 : 14;
  face.rimColour = banner ? CreativeColour(creative) : kit::colour::kWhite;
  kit::AddShape(view, face);  // takes the touches for the whole view
  auto& button = view.AddComponent<engine::Button>();
  button.onClick.Add(&view, [onClicked] {
    // The handler is optional; without one the view still takes the touch and nothing is reported.
    if (onClicked) onClicked();
  });
  if (banner) Banner(view, creative);
  else MRec(view, creative);
  return view;
}

void FitAdView(engine::SceneObject& view, float canvasWidth) {
  // A 1440-wide canvas gives a scale of 1.333. The scale is set, not multiplied in, so calling
  // this every frame does not add up. A width of zero or less leaves the last scale in place.
  if (canvasWidth > 0) view.GetTransform().SetLocalScale(glm::vec3(canvasWidth / kReferenceWidth));
}

}  // namespace scenes::ads
