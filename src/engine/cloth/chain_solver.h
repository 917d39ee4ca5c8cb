#pragma once
// The chain solver: one fixed step of hanging chains, as plain functions over spans (no scene,
// no allocation). A chain is a run of points, the first pinned to its animated place and each
// further one held at a length from the one before it: a lock of hair, a strip of skirt.
//
// Per step, for every point after the first: Verlet motion under gravity, less `damping` of its
// velocity relative to its animated place (so that a walk at a steady pace drags nothing behind
// it, as if the air moved with the body); a pull of `stiffness` of the way back to its animated
// place; then `iterations` sweeps
// from the root down that put each point back at its length from its parent and out of the
// colliders. The result depends only on the inputs: the same inputs give the same bits.

#include <span>

#include <glm/vec3.hpp>

namespace engine::cloth {

struct ChainParams {
  glm::vec3 gravity{0, -9.81f, 0};  // units a second squared
  float damping = 0.08f;            // share of the velocity lost each step, 0..1
  float stiffness = 0.04f;          // share of the way back to the animated place taken each step, 0..1
  float radius = 0.012f;            // the points' own thickness against colliders
  int iterations = 2;
};

// A capsule around the segment a-b (a sphere when a == b), in world space, with what the tests
// against it need ready: make one with MakeCapsule.
struct Capsule {
  glm::vec3 a{0}, b{0};
  float radius = 0;
  glm::vec3 axis{0};      // b - a
  float inverseSpan = 0;  // 1 / |b - a|^2, 0 for a sphere
  glm::vec3 middle{0};
  float reach = 0;  // from the middle to the farthest point of the surface
};
Capsule MakeCapsule(const glm::vec3& a, const glm::vec3& b, float radius);

// One step of `h` seconds. pos, prev, the animated places at the step before (`targetBefore`) and
// now (`target`), and lengths are the chain's points in order (the same size); lengths[i] is the
// distance of point i from point i - 1 (lengths[0] is unused). pos[0] and prev[0] become target[0].
void StepChain(std::span<glm::vec3> pos, std::span<glm::vec3> prev, std::span<const glm::vec3> targetBefore,
               std::span<const glm::vec3> target, std::span<const float> lengths, std::span<const Capsule> colliders,
               const ChainParams& params, float h);

// Moves `p` out of every collider, to `radius` beyond its surface; true when it had to move.
// A point exactly on a capsule's axis leaves sideways, along the axis's cross with world z (or x).
bool PushOut(glm::vec3& p, float radius, std::span<const Capsule> colliders);

// The distance from `p` to the collider's surface (negative inside).
float SurfaceDistance(const Capsule& c, const glm::vec3& p);

}  // namespace engine::cloth
