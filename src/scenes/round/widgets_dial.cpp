#include "scenes/round/widgets_dial.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rounded_rect.h"
#include "scenes/kit/parts.h"

namespace scenes::round {
namespace {

constexpr float kHalfTurn = 180;
constexpr float kBand = 0.3f;  // the ring's width, of the dial's radius

// Sector colours, by multiplier rank: the best is gold, then pink, violet, mint, sky.
glm::vec4 SectorColour(int rankFromBest) {
  constexpr glm::vec4 kColours[] = {kit::colour::kGold, kit::colour::kPink, kit::colour::kViolet, kit::colour::kMint,
                                    kit::colour::kSky};
  return kColours[std::clamp(rankFromBest, 0, 4)];
}

// A ring fill of the whole circle from the left, clockwise (over the top), up to `upTo` of the
// half ring.
engine::UiImage& Band(engine::SceneObject& parent, const char* name, float diameter, float upTo, float ring,
                      glm::vec4 colour) {
  engine::SceneObject& o = kit::Box(name, parent, {diameter, diameter});
  auto& image = o.AddComponent<engine::UiImage>();
  image.type = engine::UiImage::Type::Filled;
  image.fill = engine::UiImage::Fill::Radial;
  image.fillOrigin = 3;
  image.clockwise = true;
  image.fillAmount = std::clamp(upTo, 0.f, 1.f) / 2;
  image.ringWidth = ring;
  image.color = colour;
  image.touchable = false;
  return image;
}

}  // namespace

float NeedleLook::AngleOf(float value) { return 90 - std::clamp(value, 0.f, 1.f) * kHalfTurn; }

void NeedleLook::OnLateFrame() {
  const engine::Slider* s = slider.TryGet();
  if (!s) return;
  Owner().GetTransform().SetLocalEulerAngles({0, 0, AngleOf(s->Value())});
}

void ClaimLabel::OnLateFrame() {
  const ClaimGold* c = claim.TryGet();
  engine::Text* text = label.TryGet();
  if (!c || !text || c->xValue == shown_) return;
  shown_ = c->xValue;
  text->SetText(fmt::format("Claim x{}", shown_));
}

DialParts ClaimDial(engine::SceneObject& parent, ClaimGold& claim, float width) {
  const float radius = width / 2, ring = radius * kBand;
  engine::SceneObject& root = kit::Box("Dial", parent, {width, radius + 40});
  // Its centre is the middle of the bottom edge, raised by the hub.
  engine::SceneObject& face = kit::Box("Face", root, {width, width}, {0.5f, 0}, {0, 40 - radius});
  kit::RectOf(face).pivot = {0.5f, 0.5f};
  kit::RectOf(face).anchoredPosition = {0, 40};

  // The sectors, sorted by multiplier to colour them; drawn as fills from the left end, the
  // farthest reaching first so that each nearer one paints over it.
  struct Sector {
    float from, to, multiplier;
  };
  std::vector<Sector> sectors;
  for (const auto& entry : claim.value.dicts)
    if (entry) sectors.push_back({std::min(entry->Key.angle1, entry->Key.angle2), std::max(entry->Key.angle1, entry->Key.angle2), entry->Value});
  std::vector<float> multipliers;
  for (const Sector& s : sectors) multipliers.push_back(s.multiplier);
  std::sort(multipliers.begin(), multipliers.end(), std::greater<>());
  multipliers.erase(std::unique(multipliers.begin(), multipliers.end()), multipliers.end());
  std::vector<Sector> byReach = sectors;
  std::sort(byReach.begin(), byReach.end(), [](const Sector& a, const Sector& b) { return a.to > b.to; });

  // A white rim and a plum edge behind the bands.
  Band(face, "Rim", width + 2 * kit::size::kRim, 1, ring + 2 * kit::size::kRim, kit::colour::kWhite);
  for (const Sector& s : byReach) {
    const int rank = static_cast<int>(std::find(multipliers.begin(), multipliers.end(), s.multiplier) - multipliers.begin());
    Band(face, "Sector", width, s.to, ring, SectorColour(rank));
  }
  // Cuts between the sectors and the labels in their middles.
  kit::LabelStyle label;
  label.size = std::min(56.f, ring * 0.62f);
  for (const Sector& s : sectors) {
    const float mid = (std::clamp(s.from, 0.f, 1.f) + std::clamp(s.to, 0.f, 1.f)) / 2;
    const float a = glm::radians(180 - mid * kHalfTurn), r = radius - ring / 2;
    engine::SceneObject& text = kit::Box("Label", face, {ring * 1.5f, ring}, {0.5f, 0.5f}, {r * std::cos(a), r * std::sin(a)});
    kit::AddLabel(text, "Text", fmt::format("x{}", s.multiplier), label);
    for (float edge : {s.from, s.to}) {
      if (edge <= 0 || edge >= 1) continue;
      engine::SceneObject& cut = kit::Box("Cut", face, {6, ring}, {0.5f, 0.5f}, {0, 0});
      kit::RectOf(cut).pivot = {0.5f, -(radius - ring) / ring};
      cut.GetTransform().SetLocalEulerAngles({0, 0, NeedleLook::AngleOf(edge)});
      cut.AddComponent<engine::UiImage>().color = kit::colour::kWhite;
      cut.GetComponent<engine::UiImage>()->touchable = false;
    }
  }

  // The needle: a plum bar from the hub, pivoting at its foot.
  engine::SceneObject& pointer = kit::Box("Needle", face, {26, radius * 0.92f}, {0.5f, 0.5f}, {0, 0});
  kit::RectOf(pointer).pivot = {0.5f, 0.08f};
  kit::ShapeStyle bar;
  bar.face = kit::colour::kPlum;
  bar.lip = kit::colour::kPlumLip;
  bar.radius = 13;
  bar.rim = 6;
  bar.lipHeight = 0;
  kit::AddShape(pointer, bar).touchable = false;
  engine::SceneObject& hub = kit::Box("Hub", face, {84, 84});
  kit::ShapeStyle disc = kit::RoleShape(kit::Role::Lead, 42);
  disc.lipHeight = 6;
  kit::AddShape(hub, disc).touchable = false;

  auto& slider = root.AddComponent<engine::Slider>();
  slider.interactable = false;
  slider.SetValueWithoutNotify(0.5f);
  claim.needle = &slider;
  auto& look = pointer.AddComponent<NeedleLook>();
  look.slider = &slider;
  look.OnLateFrame();
  return {root, slider, pointer};
}

}  // namespace scenes::round
