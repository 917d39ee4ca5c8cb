// The full-screen ad's layout: a field in the creative's colour, a paper card with the picture,
// the texts and the call to action, the "Ad" mark top left and the close top right.
#include <algorithm>

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rounded_rect.h"
#include "scenes/ads/ad_parts.h"
#include "scenes/ads/full_screen_ad.h"
#include "scenes/kit/kit.h"

namespace scenes::ads {
namespace {

using platform::local::HouseAdFormat;
using platform::local::HouseCreative;

constexpr glm::vec2 kCardSize{920, 1280};
constexpr float kPicture = 420;
// y grows upward, so -50 is 50 down from the top. For the right-hand corner the x is flipped by
// multiplying with (-1, 1), which gives (-50, -50).
constexpr glm::vec2 kCorner{50, -50};  // the mark's and the close button's inset from the corners
constexpr float kMarkHeight = 76;
constexpr float kRingWidth = 14;

// Soft circles of the creative's colour behind the card, so that the field is not flat.
void Field(engine::SceneObject& root, const HouseCreative& creative) {
  auto& fill = root.AddComponent<engine::UiImage>();
  fill.color = CreativeTint(creative, 0.55f);  // takes every touch that misses the ad's parts
  // The circles' centres lie outside the screen and only a part shows. The first has a radius of
  // 380 and sits 180 left of and 160 above the top left corner, so it reaches 200 in from the side
  // and 220 down.
  const struct {
    glm::vec2 anchor, offset;
    float diameter;
  } kSpots[] = {{{0, 1}, {-180, 160}, 760}, {{1, 0.55f}, {260, 0}, 620}, {{0, 0}, {-120, -200}, 700}};
  for (const auto& s : kSpots) {
    engine::SceneObject& spot = kit::Box("Spot", root, glm::vec2(s.diameter), s.anchor, s.offset);
    // The offsets above are meant for the circle's centre, whatever corner or edge it is anchored
    // to.
    kit::RectOf(spot).pivot = {0.5f, 0.5f};
    auto& shape = spot.AddComponent<engine::RoundedRect>();
    // Less paper in the mix than the field's 0.55, so the spots stand out as a stronger shade of
    // the same colour.
    shape.color = CreativeTint(creative, 0.3f);
    shape.radius = s.diameter / 2;
    shape.touchable = false;
  }
}

// Adds one wrapped text centred across the card, with its box `fromTop` units below the card's top
// edge. Returns the text so that the caller can set weight or alpha.
engine::Text& Words(engine::SceneObject& card, const char* name, std::string text, float size, glm::vec2 box,
                    float fromTop, glm::vec4 colour) {
  engine::SceneObject& o = kit::Box(name, card, box, {0.5f, 1}, {0, -fromTop});
  kit::LabelStyle style;
  style.size = size;
  style.colour = colour;
  style.outline = 0;
  engine::Text& words = kit::AddLabel(o, "Text", std::move(text), style);
  words.wrap = true;
  return words;
}

// Stacks the card from the top: picture 70 to 490, advertiser 520 to 580, headline 590 to 790,
// body 800 to 1040. The button's top is at 1280 - 80 - 150 = 1050, so the blocks stand only 10
// units apart and a taller one has to push the rest.
void Card(FullScreenAd& ad, engine::SceneObject& root, const HouseCreative& creative,
          const platform::local::FullScreenHandlers& handlers) {
  engine::SceneObject& card = kit::Box("Card", root, kCardSize, {0.5f, 0.5f}, {0, -30});
  kit::ShapeStyle paper;
  paper.face = kit::colour::kPaper;
  paper.lip = kit::colour::kPaperLip;
  paper.radius = 64;
  paper.rim = 12;
  paper.lipHeight = 18;
  kit::AddShape(card, paper);
  kit::Place(CreativePicture(card, creative, kPicture), {0.5f, 1}, {0, -70});
  Words(card, "advertiser", creative.advertiser, kit::size::kCaptionText, {820, 60}, 520, kit::colour::kPlum)
      .color.a = 0.7f;
  Words(card, "headline", creative.title, kit::size::kTitleText, {840, 200}, 590, kit::colour::kViolet).bold = true;
  Words(card, "body", creative.body, kit::size::kBodyText, {800, 240}, 800, kit::colour::kPlum);
  kit::ButtonParts cta = kit::PillButton(card, "callToAction", creative.callToAction, kit::Role::Lead, {700, 150});
  kit::Place(cta.object, {0.5f, 0}, {0, 80});
  // Copied into the button's handler, so it does not depend on handlers_, which Close() empties.
  auto onClicked = handlers.onClicked;
  engine::Ref<FullScreenAd> self = &ad;
  cta.button.onClick.Add(&ad, [self, onClicked] {
    // A tap that lands after the ad has closed reports nothing. A click leaves the ad up and its
    // count running.
    if (self && !self->Closed() && onClicked) onClicked();
  });
}

}  // namespace

// Builds the parts back to front: field, card, mark, close button, and for a rewarded ad the
// countdown and the question. Parts that FullScreenAd shows, hides or updates later are stored in
// its Refs. No handler runs here; the opening is reported by the first Tick.
FullScreenAd& BuildFullScreenAd(engine::SceneObject& canvas, HouseAdFormat format, const HouseCreative& creative,
                                platform::local::FullScreenHandlers handlers) {
  engine::SceneObject& root = kit::Stretched("Ad", canvas);
  auto& ad = root.AddComponent<FullScreenAd>();
  ad.format_ = format;
  ad.handlers_ = std::move(handlers);
  Field(root, creative);
  // Reads ad.handlers_, because the parameter was moved from above.
  Card(ad, root, creative, ad.handlers_);
  kit::Place(AdMark(root, kMarkHeight), {0, 1}, kCorner);

  engine::Ref<FullScreenAd> self = &ad;
  kit::CloseParts close = kit::CloseButton(root, "close");
  kit::Place(close.object, {1, 1}, kCorner * glm::vec2(-1, 1));
  close.button.onClick.Add(&ad, [self] { self->Close(); });
  ad.close_ = &close.object;
  // The remaining Refs stay empty for the other formats, which is why FullScreenAd checks each
  // with TryGet before using it.
  if (format != HouseAdFormat::Rewarded) return ad;

  // Rewarded: the close waits for the count; an early close asks first.
  close.object.SetActive(false);
  kit::Label status = kit::LabelChip(root, "rewardStatus", "Watch to the end for your reward");
  kit::Place(status.object, {0.5f, 1}, {0, kCorner.y - 150});
  ad.status_ = &status.text;

  kit::CloseParts early = kit::CloseButton(root, "earlyClose");
  // The same spot as the real close button. Only one of the two is active at a time, and Earned
  // swaps them.
  kit::Place(early.object, {1, 1}, kCorner * glm::vec2(-1, 1));
  early.button.onClick.Add(&ad, [self] { self->Ask(true); });
  ad.earlyClose_ = &early.object;

  // Comes to (-210, -50): level with the close button and 160 units further left.
  engine::SceneObject& countdown = kit::Box("countdown", root, {120, 120}, {1, 1}, kCorner * glm::vec2(-1, 1) - glm::vec2(160, 0));
  kit::ShapeStyle disc;
  disc.face = kit::colour::kPaper;
  disc.lip = kit::colour::kPaperLip;
  disc.radius = 60;
  disc.rim = 0;
  disc.lipHeight = 8;
  kit::AddShape(countdown, disc).touchable = false;
  // Inset by 6 on each side, so the ring is 108 across and a rim of the disc shows around it.
  engine::SceneObject& ringObject = kit::Stretched("Ring", countdown, 6, 6, 6, 6);
  auto& ring = ringObject.AddComponent<engine::UiImage>();
  ring.type = engine::UiImage::Type::Filled;
  ring.fill = engine::UiImage::Fill::Radial;
  ring.fillOrigin = 2;
  ring.ringWidth = kRingWidth;
  ring.color = kit::colour::kPink;
  ring.touchable = false;
  kit::LabelStyle number;
  number.size = 56;
  number.colour = kit::colour::kPlum;
  number.outline = 0;
  // The text stands only until the first Tick writes the real count.
  ad.seconds_ = &kit::AddLabel(countdown, "Seconds", "5", number);
  ad.ring_ = &ring;
  ad.countdown_ = &countdown;

  // Made last so that it lies over the card and the buttons.
  kit::PanelParts question = kit::Panel(root, "LoseReward", "Leave now?", {860, 700});
  engine::SceneObject& ask = kit::Box("question", question.body, {760, 150});
  kit::LabelStyle ink;
  ink.size = kit::size::kBodyText;
  ink.colour = kit::colour::kPlum;
  ink.outline = 0;
  kit::AddLabel(ask, "Text", "Close and lose the reward?", ink).wrap = true;
  kit::ButtonParts keep = kit::PillButton(question.body, "keepWatching", "Keep watching", kit::Role::Confirm, {560, 136});
  kit::ButtonParts lose = kit::PillButton(question.body, "loseReward", "Close anyway", kit::Role::Lead, {560, 136});
  // Lets the count go on from where it stood; time spent on the question is not added.
  keep.button.onClick.Add(&ad, [self] { self->Ask(false); });
  // The reward is not earned at this point, since the count stands while the question is up, so
  // Close() reports the ad as unwatched.
  lose.button.onClick.Add(&ad, [self] { self->Close(); });
  // Stays hidden until the early close button calls Ask(true).
  question.object.SetActive(false);
  ad.question_ = &question.object;
  return ad;
}

}  // namespace scenes::ads
