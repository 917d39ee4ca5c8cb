#pragma once
// UiRect: an axis-aligned rectangle, min corner and max corner, in whatever space its owner says.

#include <algorithm>

#include <glm/common.hpp>

#include <glm/vec2.hpp>

namespace engine {

struct UiRect {
  glm::vec2 min{0};
  glm::vec2 max{0};

  static UiRect FromSize(glm::vec2 origin, glm::vec2 size) { return {origin, origin + size}; }
  glm::vec2 Size() const { return max - min; }
  glm::vec2 Centre() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  // Edges count as inside, so that touching rows do not leave a gap between them.
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const UiRect& o) const {
    return o.min.x <= max.x && o.max.x >= min.x && o.min.y <= max.y && o.max.y >= min.y;
  }
  UiRect Intersect(const UiRect& o) const {
    UiRect r{{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    r.max = glm::max(r.max, r.min);
    return r;
  }
  // A point at fractions of the rect: (0, 0) bottom left, (1, 1) top right.
  glm::vec2 At(glm::vec2 fraction) const { return min + Size() * fraction; }
  bool operator==(const UiRect&) const = default;
};

}  // namespace engine
