/*
 * Moves chain points by one step, then corrects length and collision point by point from the root
 * down. StepChain adds the motion and the pull, then hands over to KeepLengths, which calls
 * PushOut; the segment and patch pushes treat the cloth between points and are left to the caller.
 * Velocity is not stored: it is the difference between pos and prev, so a correction made to pos
 * alone also changes the speed of the next step.
 */
#include "engine/cloth/chain_solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

namespace engine::cloth {
namespace {

constexpr float kTiny = 1e-6f;

glm::vec3 ClosestOnAxis(const Capsule& c, const glm::vec3& p) {
  return c.a + c.axis * std::clamp(glm::dot(p - c.a, c.axis) * c.inverseSpan, 0.f, 1.f);
}

glm::vec3 Sideways(const Capsule& c) {
  const glm::vec3 axis = c.b - c.a;
  glm::vec3 side = glm::cross(axis, glm::vec3(0, 0, 1));
  if (glm::dot(side, side) < kTiny) side = glm::cross(axis, glm::vec3(1, 0, 0));
  if (glm::dot(side, side) < kTiny) side = glm::vec3(1, 0, 0);  // a sphere
  return glm::normalize(side);
}

// The parameters (along a-b, along p-q, both 0..1) of the nearest points of the two segments.
std::pair<float, float> Nearest(const Capsule& c, const glm::vec3& p, const glm::vec3& q) {
  const glm::vec3 d1 = c.axis, d2 = q - p, r = c.a - p;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  // Here the segment is a single point, so this is a plain projection onto the axis; for a sphere
  // inverseSpan is 0 and the result stays at a.
  if (e <= kTiny * kTiny) return {std::clamp(-glm::dot(d1, r) * c.inverseSpan, 0.f, 1.f), 0.f};
  if (a <= kTiny * kTiny) return {0.f, std::clamp(f / e, 0.f, 1.f)};
  const float b = glm::dot(d1, d2), cc = glm::dot(d1, r), denom = a * e - b * b;
  // Parallel segments make denom vanish, as many pairs can be equally near; s = 0 is picked and t
  // follows from it.
  float s = denom > kTiny * kTiny ? std::clamp((b * f - cc * e) / denom, 0.f, 1.f) : 0.f;
  float t = (b * s + f) / e;
  // The best t lies off the segment, so it is held at the end and s is solved again for that end.
  if (t < 0) {
    t = 0;
    s = std::clamp(-cc / a, 0.f, 1.f);
  } else if (t > 1) {
    t = 1;
    s = std::clamp((b - cc) / a, 0.f, 1.f);
  }
  return {s, t};
}

}  // namespace

Capsule MakeCapsule(const glm::vec3& a, const glm::vec3& b, float radius) {
  Capsule c{a, b, radius};
  c.axis = b - a;
  const float span = glm::dot(c.axis, c.axis);
  c.inverseSpan = span > kTiny * kTiny ? 1 / span : 0;
  c.middle = (a + b) * 0.5f;
  c.reach = std::sqrt(span) * 0.5f + radius;
  return c;
}

float SurfaceDistance(const Capsule& c, const glm::vec3& p) { return glm::length(p - ClosestOnAxis(c, p)) - c.radius; }

bool PushOut(glm::vec3& p, float radius, std::span<const Capsule> colliders) {
  bool moved = false;
  for (const Capsule& c : colliders) {
    const glm::vec3 fromMiddle = p - c.middle;
    const float far = c.reach + radius;
    if (glm::dot(fromMiddle, fromMiddle) >= far * far) continue;  // outside its bounding sphere
    const glm::vec3 centre = ClosestOnAxis(c, p);
    const glm::vec3 away = p - centre;
    const float reach = c.radius + radius;
    const float d2 = glm::dot(away, away);
    if (d2 >= reach * reach) continue;
    const float d = std::sqrt(d2);
    p = centre + (d > kTiny ? away / d : Sideways(c)) * reach;
    moved = true;
  }
  return moved;
}

bool PushSegmentOut(glm::vec3& p, glm::vec3& q, float radius, std::span<const Capsule> colliders, bool pinned,
                    float reachLimit) {
  bool moved = false;
  for (const Capsule& c : colliders) {
    // Outside the collider's bounding sphere round its middle: the segment cannot touch it.
    const glm::vec3 d = q - p;
    const float span = glm::dot(d, d);
    const float along = span > kTiny * kTiny ? std::clamp(glm::dot(c.middle - p, d) / span, 0.f, 1.f) : 0.f;
    const glm::vec3 nearMiddle = p + d * along - c.middle;
    const float far = c.reach + radius;
    if (glm::dot(nearMiddle, nearMiddle) >= far * far) continue;
    const auto [s, t] = Nearest(c, p, q);
    const glm::vec3 centre = c.a + c.axis * s, point = p + d * t;
    const glm::vec3 away = point - centre;
    const float reach = c.radius + radius;
    const float d2 = glm::dot(away, away);
    if (d2 >= reach * reach) continue;
    const float distance = std::sqrt(d2);
    const glm::vec3 push = (distance > kTiny ? away / distance : Sideways(c)) * (reach - distance);
    if (pinned) {
      // Moving q by m shifts the point at t by only t * m, so a full push needs 1 / t: at t = 0.8
      // that is 1.25, while at t = 0.25 it would be 4 and a reachLimit of 2 holds it back.
      q += push * std::min(1 / std::max(t, kTiny), reachLimit);
    } else {
      // Dividing by the sum of squares makes the contact point move by exactly push: at t = 0.25
      // the sum is 0.625, p moves 1.2 and q 0.4 of it, and 0.75 * 1.2 + 0.25 * 0.4 = 1.
      const float share = (1 - t) * (1 - t) + t * t;
      p += push * ((1 - t) / share);
      q += push * (t / share);
    }
    moved = true;
  }
  return moved;
}

bool PushPatchOut(glm::vec3& a0, glm::vec3& b0, glm::vec3& a1, glm::vec3& b1, bool abovePinned, float radius,
                  std::span<const Capsule> colliders) {
  // Only the colliders that reach the patch's bounding sphere (the first eight: a patch of cloth
  // round a body meets two or three).
  const glm::vec3 middle = (a0 + b0 + a1 + b1) * 0.25f;
  float round = 0;
  for (const glm::vec3* corner : {&a0, &b0, &a1, &b1}) round = std::max(round, glm::length(*corner - middle));
  std::array<Capsule, 8> near;
  std::size_t count = 0;
  for (const Capsule& c : colliders)
    if (count < near.size() && glm::length(c.middle - middle) < c.reach + round + radius) near[count++] = c;
  if (count == 0) return false;
  const std::span<const Capsule> close(near.data(), count);
  std::array<glm::vec3*, 4> corners = {&a0, &b0, &a1, &b1};
  constexpr float kAcross[] = {0, 0.25f, 0.5f, 0.75f, 1}, kDown[] = {0.25f, 0.5f, 0.75f};
  constexpr float kFarthest = 2;
  bool moved = false;
  for (const float t : kDown)
    for (const float s : kAcross) {
      if (abovePinned && (t != 0.5f || s != 0.5f)) continue;
      const std::array<float, 4> share = {(1 - s) * (1 - t), s * (1 - t), (1 - s) * t, s * t};
      glm::vec3 at(0);
      for (std::size_t k = 0; k < 4; ++k) at += *corners[k] * share[k];
      glm::vec3 pushed = at;
      if (!PushOut(pushed, radius, close)) continue;
      float sum = 0;
      // With the row above held, the centre gives each lower corner a share of 0.25 and a sum of
      // 0.125, so each moves 0.25 / 0.125 = 2 times the push, just within kFarthest, and the
      // centre itself moves by the whole push.
      for (std::size_t k = abovePinned ? 2 : 0; k < 4; ++k) sum += share[k] * share[k];
      if (sum < kTiny) continue;
      for (std::size_t k = abovePinned ? 2 : 0; k < 4; ++k) *corners[k] += (pushed - at) * std::min(share[k] / sum, kFarthest);
      moved = true;
    }
  return moved;
}

void StepChain(std::span<glm::vec3> pos, std::span<glm::vec3> prev, std::span<const glm::vec3> targetBefore,
               std::span<const glm::vec3> target, std::span<const float> lengths, std::span<const Capsule> colliders,
               const ChainParams& params, float h) {
  const std::size_t n = pos.size();
  if (n == 0) return;
  pos[0] = prev[0] = target[0];
  const glm::vec3 fall = params.gravity * (h * h);
  const float keep = 1 - std::clamp(params.damping, 0.f, 1.f);
  const float pull = std::clamp(params.stiffness, 0.f, 1.f);
  for (std::size_t i = 1; i < n; ++i) {
    // Only motion beyond the animated place's own is damped: a point that moved 0.1 along with a
    // target that moved 0.1 keeps all of it.
    const glm::vec3 carried = target[i] - targetBefore[i];
    const glm::vec3 velocity = carried + (pos[i] - prev[i] - carried) * keep;
    prev[i] = pos[i];
    pos[i] += velocity + fall;
    pos[i] += (target[i] - pos[i]) * pull;
  }
  // At least one sweep runs, even with iterations at 0 or below.
  for (int sweep = 0; sweep < std::max(1, params.iterations); ++sweep) KeepLengths(pos, target, lengths, colliders, params);
}

void KeepLengths(std::span<glm::vec3> pos, std::span<const glm::vec3> target, std::span<const float> lengths,
                 std::span<const Capsule> colliders, const ChainParams& params) {
  for (std::size_t i = 1; i < pos.size(); ++i) {
    const glm::vec3 d = pos[i] - pos[i - 1];
    // When the animated points coincide as well, the tiny downward offset below gives a direction
    // of straight down instead of a division by zero.
    const float length = glm::length(d);
    // A point on top of its parent takes its animated direction.
    const glm::vec3 dir = length > kTiny ? d / length : glm::normalize(target[i] - target[i - 1] + glm::vec3(0, -kTiny, 0));
    pos[i] = pos[i - 1] + dir * lengths[i];
    // Collision has the last word: a pushed point may be off its length until the next sweep, and
    // its child is then measured from the pushed place.
    PushOut(pos[i], params.radius, colliders);
  }
}

}  // namespace engine::cloth
