#include "model/cloth_chains.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace bake::model {
namespace {

constexpr float kTurn = 6.2831853f;
constexpr float kBelowHips = 0.03f;    // a skirt's line under the hip joint, where the legs part
constexpr float kBelowHead = 0.04f;    // long hair's line under the head joint, below the chin
constexpr float kBand = 0.025f;        // the height band a joint's radius is measured over

// The angle round the vertical axis through `centre`, 0 at the front (+z), rising towards +x, in
// [0, 1) turns.
float Around(glm::vec3 p, glm::vec3 centre) {
  const float a = std::atan2(p.x - centre.x, p.z - centre.z) / kTurn;
  return a < 0 ? a + 1 : a;
}

float Radius(glm::vec3 p, glm::vec3 centre) { return glm::length(glm::vec2(p.x - centre.x, p.z - centre.z)); }

// Where the strips go: round `centre`, from the line at height `top`, the roots hung from bone
// `parent`, the new bones counted from `first` and named prefix + side + "_" + joint.
struct Frame {
  glm::vec3 centre;
  float top;
  int parent, first;
  const char* prefix;
};

struct Strip {
  float hem = 0;              // the lowest height of the item on this side
  std::vector<float> radius;  // at each bone, root first
  std::optional<int> index;   // among the chains, when this side has one
};

struct Strips {
  std::vector<Strip> sides;
  int below = kFewestJoints;  // joints under each root
};

Strips Measure(const Frame& f, const std::vector<PieceMesh>& pieces) {
  Strips out;
  std::vector<Strip>& strips = out.sides;
  strips.assign(kChains, Strip{f.top, {}, {}});
  auto sideOf = [&](glm::vec3 p) { return std::size_t(std::lround(Around(p, f.centre) * kChains)) % kChains; };
  for (const PieceMesh& piece : pieces)
    for (const glm::vec3& p : piece.surface.positions)
      if (p.y < f.top) strips[sideOf(p)].hem = std::min(strips[sideOf(p)].hem, p.y);
  float longest = 0;
  for (const Strip& s : strips) longest = std::max(longest, f.top - s.hem);
  out.below = std::clamp(int(std::lround(longest / kJointSpacing)), kFewestJoints, kMostJoints);
  const std::size_t joints = std::size_t(out.below) + 1;
  std::vector<std::vector<float>> sum(kChains, std::vector<float>(joints, 0.f)), count = sum;
  for (const PieceMesh& piece : pieces)
    for (const glm::vec3& p : piece.surface.positions) {
      const std::size_t side = sideOf(p);
      const float step = (f.top - strips[side].hem) / float(out.below);
      for (std::size_t j = 0; j < joints; ++j)
        if (step > 0 && std::abs(p.y - (f.top - step * float(j))) < kBand) {
          sum[side][j] += Radius(p, f.centre);
          count[side][j] += 1;
        }
    }
  int chains = 0;
  for (std::size_t s = 0; s < strips.size(); ++s) {
    strips[s].radius.assign(joints, 0.f);
    for (std::size_t j = 0; j < joints; ++j) {
      const float previous = j > 0 ? strips[s].radius[j - 1] : 0.1f;
      strips[s].radius[j] = count[s][j] > 0 ? sum[s][j] / count[s][j] : previous;
    }
    if (f.top - strips[s].hem >= kShortestHang) strips[s].index = chains++;
  }
  return out;
}

ClothChains Hang(const Frame& f, const Strips& measured, std::vector<PieceMesh>& pieces) {
  ClothChains out;
  const std::vector<Strip>& strips = measured.sides;
  const int below = measured.below, joints = below + 1;
  for (int c = 0; c < kChains; ++c) {
    const Strip& s = strips[std::size_t(c)];
    if (!s.index) continue;
    const float angle = kTurn * float(c) / kChains;
    const float step = (f.top - s.hem) / float(below);
    out.chains.emplace_back();
    for (int j = 0; j < joints; ++j) {
      const float r = s.radius[std::size_t(j)];
      const glm::vec3 at(f.centre.x + r * std::sin(angle), f.top - step * float(j), f.centre.z + r * std::cos(angle));
      const int parent = j == 0 ? f.parent : f.first + int(out.bones.size()) - 1;
      out.bones.push_back({fmt::format("{}{}_{}", f.prefix, c, j), parent, at});
      out.chains.back().push_back(out.bones.back().name);
    }
  }

  // Every vertex below the line onto the strips either side of it, between the joints about it.
  for (PieceMesh& piece : pieces) {
    Surface& surface = piece.surface;
    if (surface.joints.size() != surface.positions.size() || surface.weights.size() != surface.positions.size()) continue;
    for (std::size_t v = 0; v < surface.positions.size(); ++v) {
      const glm::vec3 p = surface.positions[v];
      if (p.y >= f.top) continue;
      const float around = Around(p, f.centre) * kChains;
      const int left = int(std::floor(around)) % kChains, right = (left + 1) % kChains;
      const float t = around - std::floor(around);
      const bool hasLeft = bool(strips[std::size_t(left)].index), hasRight = bool(strips[std::size_t(right)].index);
      if (!hasLeft && !hasRight) continue;
      const float leftShare = !hasRight ? 1 : !hasLeft ? 0 : 1 - t;
      glm::uvec4 bones(0);
      glm::vec4 weights(0);
      int k = 0;
      for (const auto& [c, share] : {std::pair{left, leftShare}, std::pair{right, 1 - leftShare}}) {
        const Strip& s = strips[std::size_t(c)];
        if (!s.index) continue;
        const float along = std::clamp((f.top - p.y) / (f.top - s.hem) * float(below), 0.f, float(below));
        const int j = std::min(int(along), below - 1);
        const float u = along - float(j);
        const std::uint32_t bone = std::uint32_t(f.first + *s.index * joints + j);
        bones[k] = bone;
        weights[k++] = share * (1 - u);
        bones[k] = bone + 1;
        weights[k++] = share * u;
      }
      surface.joints[v] = bones;
      surface.weights[v] = weights;
    }
  }
  return out;
}

}  // namespace

ClothChains AddClothChains(const Skeleton& skeleton, std::vector<PieceMesh>& pieces) {
  const int hips = skeleton.Find("Hips");
  if (hips < 0) return {};
  const glm::vec3 centre = skeleton.bones[std::size_t(hips)].at;
  const Frame f{centre, centre.y - kBelowHips, hips, int(skeleton.bones.size()), "Cloth"};
  const Strips strips = Measure(f, pieces);
  for (const Strip& s : strips.sides)
    if (!s.index) return {};
  ClothChains out = Hang(f, strips, pieces);
  out.ring = true;
  return out;
}

ClothChains AddHairChains(const Skeleton& skeleton, std::vector<PieceMesh>& pieces) {
  const int head = skeleton.Find("Head");
  if (head < 0) return {};
  const glm::vec3 centre = skeleton.bones[std::size_t(head)].at;
  const Frame f{centre, centre.y - kBelowHead, 0, 1, "Hair"};
  const Strips strips = Measure(f, pieces);
  if (std::none_of(strips.sides.begin(), strips.sides.end(), [](const Strip& s) { return bool(s.index); })) return {};
  for (PieceMesh& piece : pieces) {
    piece.surface.joints.assign(piece.surface.positions.size(), glm::uvec4(0));
    piece.surface.weights.assign(piece.surface.positions.size(), glm::vec4(1, 0, 0, 0));
  }
  ClothChains out = Hang(f, strips, pieces);
  out.bones.insert(out.bones.begin(), Bone{kHairRoot, -1, centre});
  return out;
}

}  // namespace bake::model
