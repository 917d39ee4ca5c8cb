#include "icon_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <glm/geometric.hpp>

namespace icons {
namespace {

// Near parts look bigger, so the outline moves as the camera nears; a few rounds of measuring
// the projected outline and correcting settle it well under a pixel of a 256-pixel picture.
constexpr int kRounds = 8;

struct Outline {
  float left, right, bottom, top;  // in units of tan(half the field of view) at depth 1
  float nearest, farthest;         // depths along the view
};

struct Basis {
  glm::vec3 right, up, forward;
};

Outline Measure(std::span<const glm::vec3> points, glm::vec3 eye, const Basis& b) {
  constexpr float kHuge = std::numeric_limits<float>::max();
  Outline o{kHuge, -kHuge, kHuge, -kHuge, kHuge, -kHuge};
  for (const glm::vec3& p : points) {
    const glm::vec3 d = p - eye;
    const float z = glm::dot(d, b.forward);
    const float x = glm::dot(d, b.right) / z, y = glm::dot(d, b.up) / z;
    o.left = std::min(o.left, x), o.right = std::max(o.right, x);
    o.bottom = std::min(o.bottom, y), o.top = std::max(o.top, y);
    o.nearest = std::min(o.nearest, z), o.farthest = std::max(o.farthest, z);
  }
  return o;
}

}  // namespace

IconView FrameSquare(std::span<const glm::vec3> points, glm::vec3 direction, float fieldOfView,
                     float margin) {
  if (points.empty()) throw std::invalid_argument("nothing to frame");
  const Basis b = [&] {
    const glm::vec3 forward = glm::normalize(direction);
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));  // left-handed
    return Basis{right, glm::cross(forward, right), forward};
  }();
  // The shape's extent across and along the view.
  glm::vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  for (const glm::vec3& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
      throw std::invalid_argument("a point is not finite");
    const glm::vec3 q(glm::dot(p, b.right), glm::dot(p, b.up), glm::dot(p, b.forward));
    low = glm::min(low, q), high = glm::max(high, q);
  }
  const glm::vec3 half = glm::max((high - low) * 0.5f, glm::vec3(1e-6f));
  const glm::vec3 centre = (low + high) * 0.5f;
  const float reach = std::tan(glm::radians(fieldOfView) * 0.5f) *
                      (1 - 2 * margin);  // wanted half span per unit depth

  glm::vec3 target = b.right * centre.x + b.up * centre.y + b.forward * centre.z;
  float distance = std::max(half.x, half.y) / reach + half.z;
  for (int round = 0; round < kRounds; ++round) {
    const Outline o = Measure(points, target - b.forward * distance, b);
    // Recentre on the outline: a shift at the target's depth moves the picture by shift/distance.
    target += (b.right * (o.left + o.right) + b.up * (o.bottom + o.top)) * (0.5f * distance);
    const float span = std::max(o.right - o.left, o.top - o.bottom) * 0.5f;
    // The outline's size goes nearly as 1/depth of its nearest part; scale that depth.
    const float front = distance - half.z;
    distance = half.z + front * (span / reach);
    distance = std::max(distance, half.z * 1.05f + 1e-5f);  // the camera never enters the shape
  }
  const Outline o = Measure(points, target - b.forward * distance, b);
  IconView view;
  view.target = target;
  view.eye = target - b.forward * distance;
  view.nearPlane = std::max(o.nearest * 0.5f, 1e-4f);
  view.farPlane = o.farthest * 2 + 1e-3f;
  return view;
}

float PairShift(std::span<const glm::vec3> corners) {
  constexpr float kHuge = std::numeric_limits<float>::max();
  glm::vec3 low[2] = {glm::vec3(kHuge), glm::vec3(kHuge)},
            high[2] = {glm::vec3(-kHuge), glm::vec3(-kHuge)};
  for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
    const bool right = corners[t].x > 0;
    for (std::size_t k = 0; k < 3; ++k) {
      const glm::vec3& p = corners[t + k];
      if ((p.x > 0) != right || p.x == 0) return 0;
      low[right] = glm::min(low[right], p), high[right] = glm::max(high[right], p);
    }
  }
  if (low[0].x > high[0].x || low[1].x > high[1].x) return 0;
  auto size = [&](int side) {
    const glm::vec3 extent = high[side] - low[side];
    return std::max({extent.x, extent.y, extent.z});
  };
  const float larger = std::max(size(0), size(1)), gap = low[1].x - high[0].x;
  if (gap <= larger) return 0;
  return (gap - 0.5f * larger) * 0.5f;
}

}  // namespace icons
