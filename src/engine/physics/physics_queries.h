#pragma once
// Rays and sphere casts against the colliders of the current engine's physics world, as they
// stand now: bodies at the pose of their last fixed step, scenery where its transform is.
//
// `layers` is a mask of object layers (bit n: layer n); a collider counts by its own object's
// layer. Triggers are hit unless `triggers` says otherwise. A ray or sweep that starts inside a
// shape does not hit that shape. A zero direction, a negative length or no physics world give no
// hit. Main thread.

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Collider;

inline constexpr std::uint32_t kAllLayers = ~0u;
enum class QueryTriggers { Hit, Ignore };

struct PhysicsHit {
  Collider* collider = nullptr;
  glm::vec3 point{0};   // for a sphere cast, where the sphere touches
  glm::vec3 normal{0};  // of the surface hit, towards the ray
  float distance = 0;   // from the origin along the direction (a sphere cast: its centre travelled)
};

std::optional<PhysicsHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  std::uint32_t layers = kAllLayers, QueryTriggers triggers = QueryTriggers::Hit);
// Every collider along the ray, nearest first.
std::vector<PhysicsHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                   std::uint32_t layers = kAllLayers, QueryTriggers triggers = QueryTriggers::Hit);
std::optional<PhysicsHit> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                                     std::uint32_t layers = kAllLayers, QueryTriggers triggers = QueryTriggers::Hit);

}  // namespace engine
