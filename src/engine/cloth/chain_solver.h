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

// One sweep from the root down: each point back at its length from its parent (on top of it, in
// its animated direction) and out of the colliders. StepChain ends with `iterations` of them.
void KeepLengths(std::span<glm::vec3> pos, std::span<const glm::vec3> target, std::span<const float> lengths,
                 std::span<const Capsule> colliders, const ChainParams& params);

// Moves `p` out of every collider, to `radius` beyond its surface; true when it had to move.
// A point exactly on a capsule's axis leaves sideways, along the axis's cross with world z (or x).
bool PushOut(glm::vec3& p, float radius, std::span<const Capsule> colliders);

// Moves the segment p-q out of every collider, to `radius` beyond its surface: where the segment
// comes nearest a collider's axis, it is moved straight out, both ends sharing the move by how
// near that point lies to each (a point at an end moves that end alone; at the middle both move
// alike); true when it had to move. Only `q` moves when `pinned` (p is held), at most by
// `reachLimit` times the depth: the share a point near p would ask of q is left undone.
bool PushSegmentOut(glm::vec3& p, glm::vec3& q, float radius, std::span<const Capsule> colliders, bool pinned = false,
                    float reachLimit = 2);

// Moves the patch between two rows of two neighbouring chains out of every collider, to `radius`
// beyond its surface: a0 and b0 are the row above, a1 and b1 the row below, and the patch is the
// surface that blends them (a0 to a1 down one side, b0 to b1 down the other, straight across
// between). Each of a few points across it and down its sides that lies inside a collider is
// moved straight out, the corners sharing the move by how near the point lies to each, none by
// more than twice its depth. When `abovePinned` (the
// roots) the row above stays put and only the middle is pushed: elsewhere a push would lever the
// row below out by far more than its depth, step after step. True when the patch had to move.
bool PushPatchOut(glm::vec3& a0, glm::vec3& b0, glm::vec3& a1, glm::vec3& b1, bool abovePinned, float radius,
                  std::span<const Capsule> colliders);

// The distance from `p` to the collider's surface (negative inside).
float SurfaceDistance(const Capsule& c, const glm::vec3& p);

}  // namespace engine::cloth
