/*
 * Lays the card out on fixed coordinates: Picture() and Line() place most parts from a corner or
 * the top centre, and the view component on the same card is pointed at each part the ad fills.
 * Texts start empty and pictures as plain colour until an ad is bound. Offsets are sums of the
 * sizes above them, so changing kIcon, kMargin or kImage shifts what follows, while kNativeAdSize
 * stays as it is and must still hold everything.
 */
#include "scenes/ads/native_ad_layout.h"

#include "engine/ui/graphics/image.h"
#include "scenes/ads/ad_parts.h"
#include "scenes/kit/kit.h"

namespace scenes::ads {
namespace {

constexpr float kMargin = 40, kIcon = 160, kChoices = 56;
// The width is the card's 960 less a margin of 40 on both sides. 880 x 334 / 640 = 459.25, so the
// slot keeps the picture's shape.
constexpr glm::vec2 kImage{880, 459};  // the creative's picture is 640 x 334

engine::UiImage& Picture(engine::SceneObject& card, const char* name, glm::vec2 size, glm::vec2 anchor, glm::vec2 offset) {
  engine::SceneObject& o = kit::Box(name, card, size, anchor, offset);
  auto& image = o.AddComponent<engine::UiImage>();
  image.color = kit::colour::kRow;  // until the ad's picture comes
  image.preserveAspect = true;
  return image;  // touchable: the ad registers it
}

engine::Text& Line(engine::SceneObject& card, const char* name, glm::vec2 size, glm::vec2 anchor, glm::vec2 offset,
                   float textSize, glm::vec4 colour, glm::vec2 alignment = {0, 0.5f}) {
  engine::SceneObject& o = kit::Box(name, card, size, anchor, offset);
  kit::LabelStyle style;
  style.size = textSize;
  style.colour = colour;
  style.outline = 0;
  style.alignment = alignment;
  engine::Text& text = kit::AddLabel(o, "Text", "", style);
  text.wrap = true;
  text.touchable = true;  // the ad registers it
  return text;
}

}  // namespace

Kestal::Ads::ScenarioExample::MySimpleNativeAdView& BuildNativeAdLayout(engine::SceneObject& parent, std::string name) {
  engine::SceneObject& card = kit::Box(std::move(name), parent, kNativeAdSize);
  kit::ShapeStyle paper;
  paper.face = kit::colour::kPaper;
  paper.lip = kit::colour::kPaperLip;
  paper.radius = 56;
  paper.rim = 10;
  paper.lipHeight = 16;
  kit::AddShape(card, paper).touchable = false;
  auto& view = card.AddComponent<Kestal::Ads::ScenarioExample::MySimpleNativeAdView>();

  const glm::vec2 topLeft{0, 1}, topRight{1, 1}, bottomLeft{0, 0};
  view.icon = &Picture(card, "icon", glm::vec2(kIcon), topLeft, {kMargin, -kMargin});
  // 40 + 160 + 30 = 230, so the 600 wide texts end at 830, short of the ad-choices mark, which
  // starts at 960 - 24 - 56 = 880.
  const float textFrom = kMargin + kIcon + 30;
  view.headline = &Line(card, "headline", {600, 90}, topLeft, {textFrom, -kMargin}, 52, kit::colour::kViolet);
  view.headline->bold = true;
  view.advertiser = &Line(card, "advertiser", {600, 60}, topLeft, {textFrom, -kMargin - 96}, kit::size::kMinText,
                          kit::colour::kPlum);
  view.adChoises = &Picture(card, "adChoices", glm::vec2(kChoices), topRight, {-kMargin + 16, -24});
  // The ad-choices mark covers 24 to 80 units from the right edge and this one ends at 96, a gap
  // of 16.
  kit::Place(AdMark(card, 52), topRight, {-kMargin - kChoices, -26});

  // This view draws no image of the ad's own: the slot shows the salon's logo on a soft field.
  engine::SceneObject& image = kit::Box("image", card, kImage, {0.5f, 1}, {0, -kMargin - kIcon - 30});
  kit::ShapeStyle field;
  field.face = kit::colour::kRow;
  field.lip = kit::colour::kRowLip;
  field.radius = 36;
  field.rim = 0;
  field.lipHeight = 0;
  kit::AddShape(image, field);  // touchable: the ad registers it
  kit::AddIcon(image, "logo", {kImage.x * 0.6f, kImage.y * 0.6f});
  view.imageViews = {&image};
  // Starts 40 + 160 + 50 + 459 = 709 below the top, 20 under the image, and ends at 829. The
  // button's top lies at 1020 - 176 = 844, so 15 units stay free.
  view.bodyText = &Line(card, "body", {kImage.x, 120}, {0.5f, 1}, {0, -kMargin - kIcon - 50 - kImage.y}, 40,
                        kit::colour::kPlum, {0.5f, 0.5f});

  view.store = &Line(card, "store", {380, 56}, bottomLeft, {kMargin, kMargin + 74}, kit::size::kMinText, kit::colour::kPlum);
  view.price = &Line(card, "price", {380, 56}, bottomLeft, {kMargin, kMargin + 12}, kit::size::kCaptionText, kit::colour::kMintLip);
  kit::ButtonParts cta = kit::PillButton(card, "callToAction", "", kit::Role::Lead, {420, 136});
  kit::Place(cta.object, {1, 0}, {-kMargin, kMargin});
  view.callToAction = &cta.button;
  view.callToActionText = &cta.label;
  card.SetActive(false);
  return view;
}

}  // namespace scenes::ads
