/*
 * Keeps a box as two corners that grow by points or boxes and shrink by intersection, starting
 * inside out so that the first point added becomes both corners.
 */
#pragma once
// Axis-aligned boxes: where a shape can be negative. An empty box has min > max.

#include <algorithm>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace bake::model {

struct Aabb {
  static constexpr float kHuge = 1e6f;
  glm::vec3 min{kHuge}, max{-kHuge};

  static Aabb Everything() { return {glm::vec3(-kHuge), glm::vec3(kHuge)}; }
  static Aabb Around(glm::vec3 c, glm::vec3 half) { return {c - half, c + half}; }
  bool Empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
  // One side at the limit is enough, so a half-space counts too.
  bool Infinite() const { return min.x <= -kHuge || min.y <= -kHuge || min.z <= -kHuge || max.x >= kHuge || max.y >= kHuge || max.z >= kHuge; }
  glm::vec3 Centre() const { return (min + max) * 0.5f; }
  glm::vec3 Half() const { return (max - min) * 0.5f; }
  // Growing an empty box could make it real: min 1, max 0 grown by 1 would become 0 to 1.
  Aabb Grown(float by) const { return Empty() ? *this : Aabb{min - by, max + by}; }
  void Add(glm::vec3 p) { min = glm::min(min, p), max = glm::max(max, p); }
  void Add(const Aabb& o) {
    if (!o.Empty()) min = glm::min(min, o.min), max = glm::max(max, o.max);
  }
  // Boxes apart give an empty one: 0 to 1 with 2 to 3 gives min 2, max 1.
  Aabb Intersected(const Aabb& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  bool Contains(glm::vec3 p) const { return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max)); }
};

}  // namespace bake::model
