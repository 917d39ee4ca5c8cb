#include "scenes/kit/stick.h"

#include "scenes/kit/parts.h"
#include "scenes/kit/ring.h"

namespace scenes::kit {

StickParts Stick(engine::SceneObject& parent, std::string name, float diameter) {
  engine::SceneObject& ring = Box(std::move(name), parent, {diameter, diameter});
  // The floor shows through the glass, but not through the rim: the rim is a ring of its own.
  ShapeStyle glass;
  glass.face = colour::kStickRing;
  glass.radius = diameter / 2;
  glass.rim = 0;
  glass.lipHeight = 0;
  AddShape(ring, glass);
  Stretched("Rim", ring).AddComponent<RingShape>().width = 9;
  const float knobSize = diameter * 0.45f;
  engine::SceneObject& knob = Box("Knob", ring, {knobSize, knobSize});
  ShapeStyle white;
  white.face = colour::kWhite;
  white.rimColour = colour::kPink;
  white.radius = knobSize / 2;
  white.rim = 10;
  white.lipHeight = 0;
  AddShape(knob, white).touchable = false;
  const float travel = (diameter - knobSize) / 2;
  engine::SceneObject& boundary = Box("Boundary", ring, {1, 1}, {0.5f, 0.5f}, {travel, 0});
  return {ring, knob, boundary, travel};
}

}  // namespace scenes::kit
