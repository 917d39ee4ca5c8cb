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
// Above the line, the item eases from the strips' roots onto its own weights over this height, so
// that nothing parts at the line when the body under it is reshaped or bends.
constexpr float kBlendAbove = 0.07f;
// Skin weights along a strip ease from one segment's bone to the next over this share of a
// segment on either side of the joint between them.
constexpr float kJointEase = 0.2f;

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

// Where a vertex `along` joints down a strip of `below` segments is skinned: the bone of its
// segment j and the share u of the next bone. Each segment's bone is turned to point at the next
// joint's simulated place, so a vertex that bone alone carries lies on the straight line between
// the two simulated joints, which the colliders keep clear. Sharing vertices between a segment's
// two bones along all its length would bow its middle off that line, towards the outer side of the
// bend at its lower joint, by up to a quarter of its length times the turn: below a knee that
// pushes the strip forward, back into the shin. So the shares only ease from one bone to the next
// within kJointEase of a joint, where both bones place the cloth alike; the hem joint takes none.
std::pair<int, float> SegmentShare(float along, int below) {
  const int own = std::min(int(along), below - 1);
  if (below < 2) return {own, 0.f};
  const int joint = std::clamp(int(std::lround(along)), 1, below - 1);
  const float past = along - float(joint);
  if (std::abs(past) >= kJointEase) return {own, 0.f};
  const float x = (past + kJointEase) / (2 * kJointEase);
  return {joint - 1, x * x * (3 - 2 * x)};
}

// The four heaviest of `mix` (a bone may come twice), summing to 1.
void KeepHeaviest(std::vector<std::pair<std::uint32_t, float>> mix, glm::uvec4& joints, glm::vec4& weights) {
  std::sort(mix.begin(), mix.end());
  std::vector<std::pair<std::uint32_t, float>> merged;
  for (const auto& [bone, w] : mix)
    if (!merged.empty() && merged.back().first == bone) merged.back().second += w;
    else merged.push_back({bone, w});
  std::stable_sort(merged.begin(), merged.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  merged.resize(std::min<std::size_t>(4, merged.size()));
  float sum = 0;
  for (const auto& m : merged) sum += m.second;
  joints = glm::uvec4(0);
  weights = glm::vec4(0);
  for (std::size_t k = 0; k < merged.size(); ++k) joints[int(k)] = merged[k].first, weights[int(k)] = merged[k].second / sum;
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

  // Every vertex below the line onto the strips either side of it, between the joints about it;
  // those in the band above it part on the strips' roots, part on their own weights.
  for (PieceMesh& piece : pieces) {
    Surface& surface = piece.surface;
    if (surface.joints.size() != surface.positions.size() || surface.weights.size() != surface.positions.size()) continue;
    for (std::size_t v = 0; v < surface.positions.size(); ++v) {
      const glm::vec3 p = surface.positions[v];
      if (p.y >= f.top + kBlendAbove) continue;
      const float around = Around(p, f.centre) * kChains;
      const int left = int(std::floor(around)) % kChains, right = (left + 1) % kChains;
      const float t = around - std::floor(around);
      const bool hasLeft = bool(strips[std::size_t(left)].index), hasRight = bool(strips[std::size_t(right)].index);
      if (!hasLeft && !hasRight) continue;
      const float leftShare = !hasRight ? 1 : !hasLeft ? 0 : 1 - t;
      glm::uvec4 bones(0);
      glm::vec4 weights(0);
      int k = 0;
      if (p.y >= f.top) {
        const float rise = (p.y - f.top) / kBlendAbove, own = rise * rise * (3 - 2 * rise);
        std::vector<std::pair<std::uint32_t, float>> mix;
        for (int slot = 0; slot < 4; ++slot) mix.push_back({surface.joints[v][slot], surface.weights[v][slot] * own});
        for (const auto& [c, share] : {std::pair{left, leftShare}, std::pair{right, 1 - leftShare}})
          if (const Strip& s = strips[std::size_t(c)]; s.index) mix.push_back({std::uint32_t(f.first + *s.index * joints), share * (1 - own)});
        KeepHeaviest(mix, surface.joints[v], surface.weights[v]);
        continue;
      }
      for (const auto& [c, share] : {std::pair{left, leftShare}, std::pair{right, 1 - leftShare}}) {
        const Strip& s = strips[std::size_t(c)];
        if (!s.index) continue;
        const float along = std::clamp((f.top - p.y) / (f.top - s.hem) * float(below), 0.f, float(below));
        const auto [j, u] = SegmentShare(along, below);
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
