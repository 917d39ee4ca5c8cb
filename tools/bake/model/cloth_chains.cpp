#include "model/cloth_chains.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace bake::model {
namespace {

constexpr float kTurn = 6.2831853f;
constexpr float kBelowHips = 0.03f;  // the roots' height under the hip joint, where the legs part
constexpr float kBand = 0.025f;      // the height band a joint's radius is measured over

// The angle round the hips' vertical axis, 0 at the front (+z), rising towards +x, in [0, 1) turns.
float Around(glm::vec3 p, glm::vec3 centre) {
  const float a = std::atan2(p.x - centre.x, p.z - centre.z) / kTurn;
  return a < 0 ? a + 1 : a;
}

float Radius(glm::vec3 p, glm::vec3 centre) { return glm::length(glm::vec2(p.x - centre.x, p.z - centre.z)); }

struct Strip {
  float hem = 0;                    // the lowest height of the garment on this side
  std::vector<float> radius;        // at each bone, root first
};

}  // namespace

ClothChains AddClothChains(const Skeleton& skeleton, std::vector<PieceMesh>& pieces) {
  const int hips = skeleton.Find("Hips");
  if (hips < 0) return {};
  const glm::vec3 centre = skeleton.bones[std::size_t(hips)].at;
  const float top = centre.y - kBelowHips;

  // Each side's hem and the garment's reach at each joint height, from the vertices below the roots.
  std::vector<Strip> strips(kChains, Strip{top, std::vector<float>(kJointsBelow + 1, 0.f)});
  auto sideOf = [&](glm::vec3 p) { return int(std::lround(Around(p, centre) * kChains)) % kChains; };
  for (const PieceMesh& piece : pieces)
    for (const glm::vec3& p : piece.surface.positions)
      if (p.y < top) strips[std::size_t(sideOf(p))].hem = std::min(strips[std::size_t(sideOf(p))].hem, p.y);
  for (const Strip& s : strips)
    if (top - s.hem < kShortestHang) return {};
  std::vector<std::vector<float>> sum(kChains, std::vector<float>(kJointsBelow + 1, 0.f)), count = sum;
  for (const PieceMesh& piece : pieces)
    for (const glm::vec3& p : piece.surface.positions) {
      const std::size_t side = std::size_t(sideOf(p));
      const float step = (top - strips[side].hem) / kJointsBelow;
      for (int j = 0; j <= kJointsBelow; ++j)
        if (std::abs(p.y - (top - step * float(j))) < kBand) {
          sum[side][std::size_t(j)] += Radius(p, centre);
          count[side][std::size_t(j)] += 1;
        }
    }
  for (std::size_t s = 0; s < strips.size(); ++s)
    for (std::size_t j = 0; j <= kJointsBelow; ++j) {
      const float previous = j > 0 ? strips[s].radius[j - 1] : 0.1f;
      strips[s].radius[j] = count[s][j] > 0 ? sum[s][j] / count[s][j] : previous;
    }

  ClothChains out;
  out.ring = true;
  const int first = int(skeleton.bones.size());
  for (int c = 0; c < kChains; ++c) {
    const float angle = kTurn * float(c) / kChains;
    const Strip& s = strips[std::size_t(c)];
    const float step = (top - s.hem) / kJointsBelow;
    out.chains.emplace_back();
    for (int j = 0; j <= kJointsBelow; ++j) {
      const float r = s.radius[std::size_t(j)];
      const glm::vec3 at(centre.x + r * std::sin(angle), top - step * float(j), centre.z + r * std::cos(angle));
      const int parent = j == 0 ? hips : first + int(out.bones.size()) - 1;
      out.bones.push_back({fmt::format("Cloth{}_{}", c, j), parent, at});
      out.chains.back().push_back(out.bones.back().name);
    }
  }

  // Every vertex below the roots onto the strips either side of it, between the joints about it.
  for (PieceMesh& piece : pieces) {
    Surface& surface = piece.surface;
    if (surface.joints.size() != surface.positions.size() || surface.weights.size() != surface.positions.size()) continue;
    for (std::size_t v = 0; v < surface.positions.size(); ++v) {
      const glm::vec3 p = surface.positions[v];
      if (p.y >= top) continue;
      const float around = Around(p, centre) * kChains;
      const int left = int(std::floor(around)) % kChains, right = (left + 1) % kChains;
      const float t = around - std::floor(around);
      glm::uvec4 joints(0);
      glm::vec4 weights(0);
      int k = 0;
      for (const auto& [c, share] : {std::pair{left, 1 - t}, std::pair{right, t}}) {
        const float hem = strips[std::size_t(c)].hem;
        const float along = std::clamp((top - p.y) / (top - hem) * kJointsBelow, 0.f, float(kJointsBelow));
        const int j = std::min(int(along), kJointsBelow - 1);
        const float u = along - float(j);
        const std::uint32_t bone = std::uint32_t(first + c * (kJointsBelow + 1) + j);
        joints[k] = bone;
        weights[k++] = share * (1 - u);
        joints[k] = bone + 1;
        weights[k++] = share * u;
      }
      surface.joints[v] = joints;
      surface.weights[v] = weights;
    }
  }
  return out;
}

}  // namespace bake::model
