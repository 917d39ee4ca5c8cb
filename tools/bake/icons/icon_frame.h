#pragma once
// Where an icon's camera stands so that a shape fills the square picture whatever its size: a
// ring and a ball gown both end up as big as the picture less the margin, centred on their
// drawn outline (not on their bounding box, whose near side looks bigger than its far side).
//
// Pure arithmetic over the shape's points in world space; any thread.

#include <span>

#include <glm/vec3.hpp>

namespace icons {

struct IconView {
  glm::vec3 eye{0}, target{0};             // the camera stands at eye and looks at target
  float nearPlane = 0.1f, farPlane = 100;  // clip planes that hold every point
};

// Frames `points` for a square camera of vertical field of view `fieldOfView` (degrees) looking
// along `direction` (any length but zero, not straight up or down), with y up. `margin` is the
// share of the picture's side kept clear on each side (0.06: the shape spans 88 %). Throws
// std::invalid_argument when there are no points or they are not finite.
IconView FrameSquare(std::span<const glm::vec3> points, glm::vec3 direction, float fieldOfView,
                     float margin);

// A pair worn far apart (earrings at both ears) frames as two dots. Given the drawn triangles'
// corners (three points a triangle, world space, x across the body), the distance to move each
// half towards the other (x > 0 by -shift, x < 0 by +shift) so that they sit side by side, half
// their size apart; 0 when it is not such a pair: a triangle crosses x = 0, a side is empty, or
// the gap is no wider than the larger half's size.
float PairShift(std::span<const glm::vec3> corners);

}  // namespace icons
