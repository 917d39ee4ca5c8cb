/*
 * Answers path queries by first turning the local points into a fresh list of world points, then
 * walking its runs in order. Nothing is cached, so a moved track or edited points count at the
 * next call.
 */
#include "engine/cameras/dolly_track.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// The track's runs in world space, each from points[i] to the next.
std::vector<glm::vec3> WorldPoints(const DollyTrack& track) {
  std::vector<glm::vec3> out;
  out.reserve(track.points.size() + 1);
  for (const glm::vec3& p : track.points) out.push_back(track.GetTransform().TransformPoint(p));
  // The first point is repeated so that the closing run is walked like the others; two points get
  // none, as it would only retrace the single run.
  if (track.looped && out.size() > 2) out.push_back(out.front());
  return out;
}

}  // namespace

std::optional<glm::vec3> DollyTrack::Nearest(const glm::vec3& world) const {
  const std::vector<glm::vec3> p = WorldPoints(*this);
  if (p.empty()) return std::nullopt;
  glm::vec3 best = p.front();
  float bestDistance = glm::length(world - best);
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const glm::vec3 run = p[i + 1] - p[i];
    const float runLength2 = glm::dot(run, run);
    const float t = runLength2 > 0 ? std::clamp(glm::dot(world - p[i], run) / runLength2, 0.f, 1.f) : 0.f;
    const glm::vec3 at = p[i] + run * t;
    if (const float d = glm::length(world - at); d < bestDistance) {
      best = at;
      bestDistance = d;
    }
  }
  return best;
}

std::optional<glm::vec3> DollyTrack::At(float distance) const {
  const std::vector<glm::vec3> p = WorldPoints(*this);
  if (p.empty()) return std::nullopt;
  float length = 0;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) length += glm::length(p[i + 1] - p[i]);
  if (length <= 0) return p.front();
  // On a loop of length 10, a distance of -3 becomes -3 - 10 * -1 = 7, and 23 becomes 3.
  distance = looped && p.size() > 2 ? distance - length * std::floor(distance / length) : std::clamp(distance, 0.f, length);
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const float run = glm::length(p[i + 1] - p[i]);
    // The test on run skips repeated points, which would divide by zero.
    if (distance <= run && run > 0) return glm::mix(p[i], p[i + 1], distance / run);
    distance -= run;
  }
  // Reached when rounding leaves a sliver of distance after the last run.
  return p.back();
}

float DollyTrack::Length() const {
  const std::vector<glm::vec3> p = WorldPoints(*this);
  float length = 0;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) length += glm::length(p[i + 1] - p[i]);
  return length;
}

}  // namespace engine
