#include "engine/cloth/chain_solver.h"

#include <algorithm>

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
    const glm::vec3 carried = target[i] - targetBefore[i];
    const glm::vec3 velocity = carried + (pos[i] - prev[i] - carried) * keep;
    prev[i] = pos[i];
    pos[i] += velocity + fall;
    pos[i] += (target[i] - pos[i]) * pull;
  }
  for (int sweep = 0; sweep < std::max(1, params.iterations); ++sweep)
    for (std::size_t i = 1; i < n; ++i) {
      const glm::vec3 d = pos[i] - pos[i - 1];
      const float length = glm::length(d);
      // A point on top of its parent takes its animated direction.
      const glm::vec3 dir = length > kTiny ? d / length : glm::normalize(target[i] - target[i - 1] + glm::vec3(0, -kTiny, 0));
      pos[i] = pos[i - 1] + dir * lengths[i];
      PushOut(pos[i], params.radius, colliders);
    }
}

}  // namespace engine::cloth
