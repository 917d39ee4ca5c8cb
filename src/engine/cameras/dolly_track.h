#pragma once
// DollyTrack: a path of points, in the track object's space, joined by straight runs. A virtual
// camera on a track stays on it, at the point of the path nearest the object it follows, so the
// camera slides along the path as its target walks.
//
// A track of no points has no place to offer (Nearest gives nothing); one point is a fixed place.

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace engine {

class DollyTrack : public Component {
 public:
  std::vector<glm::vec3> points;  // local to the track's object
  // A track whose last point joins back to the first.
  bool looped = false;

  // The world point of the path nearest `world`; the earliest such point when several are as
  // near.
  std::optional<glm::vec3> Nearest(const glm::vec3& world) const;
  // The world point at `distance` along the path from its first point, clamped to its ends (or
  // wrapped round a loop).
  std::optional<glm::vec3> At(float distance) const;
  float Length() const;
};

}  // namespace engine
