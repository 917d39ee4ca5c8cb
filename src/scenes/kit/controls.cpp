/*
 * Builds the sound panel's switch and slider out of kit shapes and attaches the engine controls
 * that hold their state. The switch's appearance is separate from its toggle: SwitchLook reads the
 * toggle each late frame and moves towards it, so a change from a press or from code is shown the
 * same way. The slider is handed its fill and knob rects directly.
 */
#include "scenes/kit/controls.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/engine.h"
#include "salon/ui/button_scale.h"
#include "scenes/kit/parts.h"

namespace scenes::kit {
namespace {

constexpr float kHeight = 112;

}  // namespace

SwitchParts Switch(engine::SceneObject& parent, std::string name, bool on) {
  engine::SceneObject& root = Box(std::move(name), parent, {200, kHeight});
  ShapeStyle track;
  track.radius = kHeight / 2;
  track.lipHeight = 10;
  engine::RoundedRect& shape = AddShape(root, track);
  auto& toggle = root.AddComponent<engine::Toggle>();
  // Sets the starting state without telling listeners, so building the panel does not count as a
  // change by the player.
  toggle.SetIsOnWithoutNotify(on);
  root.AddComponent<SFXButtonOnClick>();
  // The knob keeps a little of the track's colour between itself and the rim all round.
  constexpr float kGap = 6;
  const float knobSize = kHeight - 2 * (size::kRim + kGap);
  engine::SceneObject& knob = Box("Knob", root, {knobSize, knobSize});
  ShapeStyle white;
  white.face = colour::kWhite;
  white.lip = colour::kOffLip;
  white.radius = knobSize / 2;
  white.rim = 0;
  white.lipHeight = 6;
  AddShape(knob, white).touchable = false;
  auto& look = root.AddComponent<SwitchLook>();
  look.toggle = &toggle;
  look.track = &shape;
  look.knob = &RectOf(knob);
  // If the rim were 8, the knob would be 84 wide and the travel 58 - 8 - 6 = 44, which leaves 14
  // between the knob's edge and the track's end.
  look.travel = (200 - knobSize) / 2 - size::kRim - kGap;
  // Comes after the refs and travel are set, since Snap writes through them.
  look.Snap();
  return {root, toggle};
}

void SwitchLook::Snap() {
  at_ = toggle && toggle->IsOn() ? 1.f : 0.f;
  Show(at_);
}

void SwitchLook::OnLateFrame() {
  const float goal = toggle && toggle->IsOn() ? 1.f : 0.f;
  // The exact comparison is sound because min and max below land on the goal itself and never pass
  // it.
  if (at_ == goal) return;
  // A 0.016 s frame moves about 0.13, so a full slide takes some eight frames; a toggle flipped
  // midway turns back from where the knob is.
  const float step = engine::Engine::Get().GetClock().RealDelta() / kSlideSeconds;
  at_ = goal > at_ ? std::min(goal, at_ + step) : std::max(goal, at_ - step);
  Show(at_);
}

void SwitchLook::Show(float t) {
  if (engine::RoundedRect* shape = track.TryGet()) {
    shape->color = glm::mix(colour::kOff, colour::kMint, t);
    shape->lipColor = glm::mix(colour::kOffLip, colour::kMintLip, t);
  }
  if (engine::RectTransform* k = knob.TryGet()) k->anchoredPosition.x = glm::mix(-travel, travel, t);
}

SliderParts VolumeSlider(engine::SceneObject& parent, std::string name, float value, float width) {
  const float knob = 96, bar = 44;
  // The slider's own rect is the knob's travel, so a finger maps straight onto the value; the
  // touch area and the bar reach out past it to the knob's edges.
  engine::SceneObject& root = Box(std::move(name), parent, {std::max(width, 2 * knob) - knob, kHeight});
  ShapeStyle hit;
  hit.face = glm::vec4(0);
  hit.rim = hit.lipHeight = 0;
  // Negative insets push the area out by half a knob at each end, 464 + 96 = 560. Its clear face
  // draws nothing but still takes the finger, which the shapes above it let through.
  AddShape(Stretched("Hit", root, -knob / 2, 0, -knob / 2, 0), hit);
  ShapeStyle track;
  track.face = colour::kOff;
  track.lip = colour::kOffLip;
  track.radius = bar / 2;
  track.rim = 6;
  track.lipHeight = 6;
  const float inset = (kHeight - bar) / 2;
  AddShape(Stretched("Track", root, -bar / 2, inset, -bar / 2, inset), track).touchable = false;
  engine::SceneObject& fill = Stretched("Fill", root, -bar / 2 + track.rim, inset + track.rim, 0, inset + track.rim);
  // The radius is the track's less its rim, 22 - 6 = 16, so the fill's corners run parallel to the
  // track's.
  ShapeStyle pink = RoleShape(Role::Lead, bar / 2 - track.rim);
  pink.rim = pink.lipHeight = 0;
  AddShape(fill, pink).touchable = false;
  engine::SceneObject& handle = Box("Knob", root, {knob, knob});
  // The height is relative to the slider's own: 112 - 16 = 96.
  RectOf(handle).sizeDelta = {knob, knob - kHeight};  // the slider stretches it across
  ShapeStyle white;
  white.face = colour::kWhite;
  white.rimColour = colour::kPink;
  white.rim = 10;
  white.lip = colour::kPinkLip;
  white.lipHeight = 6;
  white.radius = knob / 2;
  engine::RoundedRect& knobShape = AddShape(handle, white);
  knobShape.touchable = false;
  auto& slider = root.AddComponent<engine::Slider>();
  slider.fill = &RectOf(fill);
  slider.handle = &RectOf(handle);
  slider.target = &knobShape;
  // Set once fill and handle are linked, and without notifying listeners.
  slider.SetValueWithoutNotify(value);
  return {root, slider};
}

}  // namespace scenes::kit
