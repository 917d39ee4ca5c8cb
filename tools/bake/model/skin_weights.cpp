/*
 * Works out which bones move a vertex and by how much: for a body from a distance field and the
 * bones' segments, for clothes from the body under them. BodyWeights fills a dense row per vertex,
 * one float a bone, normalises it, smooths it over the mesh's edges and packs it into four joints
 * and weights. RoughWeights gives raw rows for single points, without the smoothing.
 * TransferWeights reads a body that is already weighted, so the body's joints and weights must be
 * filled first. The field is negative inside the body, so its negated value serves as the
 * thickness at a point.
 */
#include "model/skin_weights.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include <glm/geometric.hpp>

namespace bake::model {
namespace {

// Projects p onto the segment and clamps to its ends. A segment without length has l2 = 0 and
// gives a, instead of dividing by zero.
glm::vec3 Closest(glm::vec3 a, glm::vec3 b, glm::vec3 p) {
  const glm::vec3 ab = b - a;
  const float l2 = glm::dot(ab, ab);
  const float t = l2 > 0 ? std::clamp(glm::dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
  return a + ab * t;
}

// Gives at most one segment a bone: its span, looked up by name, or else the line to its child.
// Bones with neither are left out, so a position in the result is not a bone number; `bone`
// carries that.
std::vector<BoneInfluence> BoneInfluences(const Skeleton& skeleton, const Field& field, int root, const BodyWeightOptions& options) {
  std::vector<BoneInfluence> out;
  for (std::size_t i = 0; i < skeleton.bones.size(); ++i) {
    BoneInfluence in;
    in.bone = int(i);
    if (auto it = options.spans.find(skeleton.bones[i].name); it != options.spans.end()) {
      in.a = it->second.from, in.b = it->second.to;
    } else {
      const int child = skeleton.Child(int(i));
      if (child < 0) continue;  // an end bone: a marker, not a limb
      in.a = skeleton.bones[i].at, in.b = skeleton.bones[std::size_t(child)].at;
    }
    // A middle that lies 6 cm deep gives 0.06. The floor of 1.5 cm also covers a middle outside
    // the body, where the negated value is below zero, and keeps RawRow from dividing by zero.
    in.radius = std::max(0.015f, -field.Eval(root, (in.a + in.b) * 0.5f));  // for the fallback
    out.push_back(in);
  }
  return out;
}

// How well the line from p to q keeps inside the body: 1 inside all along, 0 once it leaves the
// body by 2 cm, and smoothly between, so that weights change smoothly over the skin.
float Sight(const Field& field, int root, glm::vec3 p, glm::vec3 q) {
  // The worst of ten even samples decides. The last one is q; p itself is not sampled.
  float out = -1;
  for (int s = 1; s <= 10; ++s) out = std::max(out, field.Eval(root, p + (q - p) * (float(s) / 10)));
  // A worst sample 1 cm outside gives t = 0.5 and a sight of 0.5; 0.5 cm gives t = 0.25 and a
  // sight of 0.84.
  const float t = std::clamp(out / 0.02f, 0.0f, 1.0f);
  return 1 - t * t * (3 - 2 * t);
}

// One dense row of raw weights for the point p of the surface; `start` is p a little inside.
void RawRow(const std::vector<BoneInfluence>& influences, const Field& field, int root, glm::vec3 p, glm::vec3 start, float* row) {
  // Distance over the body's thickness at the bone's nearest point: a big skull's bone does not
  // reach past its neck. Bones three times farther than the nearest weigh under 1/81 of it, and
  // are not looked at.
  std::vector<std::pair<float, glm::vec3>> reach(influences.size());
  float nearest = 1e30f;
  for (std::size_t i = 0; i < influences.size(); ++i) {
    const glm::vec3 q = Closest(influences[i].a, influences[i].b, p);
    // 5 cm from a bone counts as 0.5 where the body is 10 cm deep, but as 2.5 where it is 2 cm
    // deep.
    reach[i] = {glm::length(p - q) / std::max(0.015f, -field.Eval(root, q)), q};
    nearest = std::min(nearest, reach[i].first);
  }
  bool any = false;
  for (std::size_t i = 0; i < influences.size(); ++i) {
    const auto [s, q] = reach[i];
    // The added 0.05 leaves room for other bones when p lies on a segment and `nearest` is 0.
    if (s > 3 * nearest + 0.05f) continue;
    const float sight = Sight(field, root, start, q);
    if (sight <= 0) continue;
    // s = 1 weighs about 1 and s = 2 about 1/16; the 1e-4 caps the weight at 10000 where s is 0.
    // This adds to the row, so the caller must hand it over zeroed.
    row[influences[i].bone] += sight / (s * s * s * s + 1e-4f);
    any = true;
  }
  if (!any) {  // a thin part out of sight of every bone: the nearest one takes it
    // Here the distance is divided by the radius at the segment's middle, not at the nearest
    // point. With no influences at all, bone 0 takes the point.
    float best = 1e30f;
    int bone = 0;
    for (const BoneInfluence& in : influences)
      if (const float d = glm::length(p - Closest(in.a, in.b, p)) / in.radius; d < best) best = d, bone = in.bone;
    row[bone] = 1;
  }
}

// The four heaviest of a dense row, normalised so that they sum to 1 exactly in float.
void Pack(const float* dense, std::size_t bones, glm::uvec4& joints, glm::vec4& weights) {
  std::vector<std::uint32_t> order(bones);
  std::iota(order.begin(), order.end(), 0u);
  // Equal weights go by bone number, so ties come out the same on each run.
  std::partial_sort(order.begin(), order.begin() + std::min<std::size_t>(4, bones), order.end(),
                    [&](auto x, auto y) { return dense[x] > dense[y] || (dense[x] == dense[y] && x < y); });
  joints = glm::uvec4(0);
  weights = glm::vec4(0);
  float sum = 0;
  for (int k = 0; k < 4 && std::size_t(k) < bones; ++k) sum += dense[order[std::size_t(k)]];
  // An empty row must still sum to 1, so bone 0 takes the vertex.
  if (sum <= 0) {
    weights.x = 1;
    return;
  }
  float given = 0;
  int last = 0;
  for (int k = 0; k < 4 && std::size_t(k) < bones; ++k) {
    const float w = dense[order[std::size_t(k)]] / sum;
    // The weights fall from here on, so the rest are as small or smaller. The first is at least a
    // quarter of the sum, so one bone is always kept.
    if (w < 1e-3f) break;
    joints[k] = order[std::size_t(k)];
    weights[k] = w;
    given += w;
    last = k;
  }
  // This bone also gets what the dropped ones held: 0.6, 0.3, 0.0995 and 0.0005 keep three bones,
  // and the third ends at 0.1.
  weights[last] += 1.0f - given;  // the rounding goes to the lightest kept bone
}

}  // namespace

void BodyWeights(Surface& body, const Skeleton& skeleton, const Field& field, int root, const BodyWeightOptions& options) {
  const std::size_t bones = skeleton.bones.size(), count = body.positions.size();
  const std::vector<BoneInfluence> influences = BoneInfluences(skeleton, field, root, options);
  // Bone b of vertex v is at v * bones + b.
  std::vector<float> dense(count * bones, 0.0f);
  std::vector<int> held(count, -1);
  for (std::size_t v = 0; v < count; ++v) {
    const glm::vec3 p = body.positions[v];
    // The line of sight starts 6 mm under the skin, since on the skin the field is about zero.
    // Without normals it starts at p itself.
    const glm::vec3 start = p - (body.normals.empty() ? glm::vec3(0) : body.normals[v] * 0.006f);
    RawRow(influences, field, root, p, start, &dense[v * bones]);
    for (const auto& [name, y] : options.holdAbove)
      if (const int bone = skeleton.Find(name); bone >= 0 && p.y > y) held[v] = bone;
  }
  // Runs again after each round of smoothing, which puts held vertices back to their one bone
  // while their neighbours still blend with it. A row of zeros stays as it is.
  auto normalise = [&](std::size_t v) {
    float* row = &dense[v * bones];
    if (held[v] >= 0) {
      std::fill(row, row + bones, 0.0f);
      row[held[v]] = 1;
      return;
    }
    const float sum = std::accumulate(row, row + bones, 0.0f);
    if (sum > 0)
      for (std::size_t b = 0; b < bones; ++b) row[b] /= sum;
  };
  // Raw weights reach into the thousands near a bone. Unless rows are brought to a sum of 1 first,
  // such vertices would swamp their neighbours in the smoothing.
  for (std::size_t v = 0; v < count; ++v) normalise(v);

  // Smoothing over the mesh's edges, each by how short it is: a simplified mesh has long thin
  // triangles on the limbs, and a knee must not learn the hip's weights along one.
  std::vector<std::vector<std::pair<std::uint32_t, float>>> neighbours(count);
  for (std::size_t t = 0; t + 2 < body.indices.size(); t += 3)
    for (int e = 0; e < 3; ++e) {
      const auto a = body.indices[t + std::size_t(e)], b = body.indices[t + std::size_t((e + 1) % 3)];
      // A 2 cm edge counts exp(-1) = 0.37, a 4 cm edge exp(-4) = 0.018. An edge shared by two
      // triangles is entered twice, so it counts double against one on an open border.
      const float l = glm::length(body.positions[a] - body.positions[b]) / 0.02f;
      neighbours[a].push_back({b, std::exp(-l * l)});
      neighbours[b].push_back({a, std::exp(-l * l)});
    }
  // A round reads `dense` and writes `next`, so the order of the vertices does not change the
  // result.
  std::vector<float> next(dense.size());
  for (int round = 0; round < options.smoothing; ++round) {
    for (std::size_t v = 0; v < count; ++v) {
      float* out = &next[v * bones];
      const float* own = &dense[v * bones];
      float total = 0;
      for (const auto& [n, k] : neighbours[v]) total += k;
      // With no neighbours, or just very distant ones, the row is copied whole; dividing by such a
      // total would be by zero or by noise.
      const bool alone = total < 1e-6f;
      // Half of a row is its own and half its neighbours', shared out by k: neighbours with k of
      // 0.3 and 0.1 add 0.375 and 0.125 of their rows.
      for (std::size_t b = 0; b < bones; ++b) out[b] = own[b] * (alone ? 1.0f : 0.5f);
      if (!alone)
        for (const auto& [n, k] : neighbours[v])
        for (std::size_t b = 0; b < bones; ++b) out[b] += dense[n * bones + b] * (0.5f * k / total);
    }
    dense.swap(next);
    for (std::size_t v = 0; v < count; ++v) normalise(v);
  }
  body.joints.resize(count);
  body.weights.resize(count);
  for (std::size_t v = 0; v < count; ++v) Pack(&dense[v * bones], bones, body.joints[v], body.weights[v]);
}

// The segments are worked out once here and reused for each point.
RoughWeights::RoughWeights(const Skeleton& skeleton, const Field& field, int root, const BodyWeightOptions& options)
    : skeleton_(skeleton), field_(field), root_(root), options_(options), influences_(BoneInfluences(skeleton, field, root, options)) {}

std::vector<float> RoughWeights::At(glm::vec3 p) const {
  std::vector<float> row(skeleton_.bones.size(), 0.0f);
  // A held point takes its bone alone and skips the work on the field.
  for (const auto& [name, y] : options_.holdAbove)
    if (const int bone = skeleton_.Find(name); bone >= 0 && p.y > y) {
      row[std::size_t(bone)] = 1;
      return row;
    }
  // There is no mesh normal here, so the field's own gives the way in, by the same 6 mm as in
  // BodyWeights.
  RawRow(influences_, field_, root_, p, p - field_.Normal(root_, p, 1.5e-3f) * 0.006f, row.data());
  // When no bone is in sight RawRow puts a 1 in the row, so there is a sum to divide by.
  const float sum = std::accumulate(row.begin(), row.end(), 0.0f);
  for (float& w : row) w /= sum;
  return row;
}

namespace {

// The closest point of triangle abc to p, as barycentric weights.
glm::vec3 ClosestOnTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  // Signs of dot products tell which corner or edge p is nearest to, tried one after another; what
  // passes them all projects inside the triangle.
  const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return {1, 0, 0};
  const glm::vec3 bp = p - b;
  const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return {0, 1, 0};
  // vc, and vb and va below, are in proportion to the areas opposite c, b and a. Zero or less
  // means that p projects onto or beyond the edge facing that corner.
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) {
    // d1 = 1 and d3 = -3 give v = 0.25, a quarter of the way from a to b.
    const float v = d1 / (d1 - d3);
    return {1 - v, v, 0};
  }
  const glm::vec3 cp = p - c;
  const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return {0, 0, 1};
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) {
    const float w = d2 / (d2 - d6);
    return {1 - w, 0, w};
  }
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
    const float w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
    return {0, 1 - w, w};
  }
  const float denom = 1.0f / (va + vb + vc);
  const float v = vb * denom, w = vc * denom;
  return {1 - v - w, v, w};
}

}  // namespace

// Triangles of a mesh bucketed on a grid, for nearest-point queries.
class TriangleGrid {
 public:
  // A triangle goes into each cell its bounding box touches, so a query may measure it more than
  // once, with the same result. The cells store triangle numbers, so the surface must not change
  // while the grid is in use.
  explicit TriangleGrid(const Surface& s, float cell = 0.04f) : s_(s), cell_(cell) {
    for (std::size_t t = 0; t + 2 < s.indices.size(); t += 3) {
      glm::vec3 lo(1e30f), hi(-1e30f);
      for (int k = 0; k < 3; ++k) lo = glm::min(lo, s.positions[s.indices[t + std::size_t(k)]]), hi = glm::max(hi, s.positions[s.indices[t + std::size_t(k)]]);
      const glm::ivec3 a = Cell(lo), b = Cell(hi);
      for (int z = a.z; z <= b.z; ++z)
        for (int y = a.y; y <= b.y; ++y)
          for (int x = a.x; x <= b.x; ++x) cells_[Key({x, y, z})].push_back(std::uint32_t(t / 3));
    }
  }
  // The nearest triangle and the barycentric weights of its nearest point; false for an empty mesh.
  bool Nearest(glm::vec3 p, std::uint32_t& triangle, glm::vec3& bary, float& distance) const {
    distance = 1e30f;
    const glm::ivec3 c = Cell(p);
    // Searches cubes of growing size around p. A hit at 3 cm in the first cell is not final, as p
    // may be near that cell's wall; it is accepted after ring 1, since 0.03 < 0.04. The rings end
    // 63 cells out, about 2.5 m at the default size.
    for (int ring = 0; ring < 64; ++ring) {
      for (int z = c.z - ring; z <= c.z + ring; ++z)
        for (int y = c.y - ring; y <= c.y + ring; ++y)
          for (int x = c.x - ring; x <= c.x + ring; ++x) {
            // Skips the inside of the cube, which earlier rings have searched.
            if (std::max({std::abs(x - c.x), std::abs(y - c.y), std::abs(z - c.z)}) != ring) continue;
            auto it = cells_.find(Key({x, y, z}));
            if (it == cells_.end()) continue;
            for (std::uint32_t t : it->second) {
              const glm::vec3 a = s_.positions[s_.indices[t * 3]], b = s_.positions[s_.indices[t * 3 + 1]], cc = s_.positions[s_.indices[t * 3 + 2]];
              const glm::vec3 w = ClosestOnTriangle(p, a, b, cc);
              const float d = glm::length(p - (a * w.x + b * w.y + cc * w.z));
              // On a tie, as along a shared edge, the lower triangle number wins, whatever order
              // the cells come in.
              if (d < distance || (d == distance && t < triangle)) distance = d, triangle = t, bary = w;
            }
          }
      // Everything nearer than the searched rings has been seen.
      if (distance < float(ring) * cell_) return true;
    }
    return distance < 1e30f;
  }

 private:
  // Floor, not truncation: -0.01 m belongs to cell -1, and truncating would merge it with cell 0.
  glm::ivec3 Cell(glm::vec3 p) const { return glm::ivec3(glm::floor(p / cell_)); }
  // Packs 13 bits an axis, so keys are distinct for cells from -4096 to 4095, about 163 m either
  // way at the default size.
  static std::int64_t Key(glm::ivec3 c) { return (std::int64_t(c.x + 4096) << 26) | (std::int64_t(c.y + 4096) << 13) | std::int64_t(c.z + 4096); }
  const Surface& s_;
  float cell_;
  std::unordered_map<std::int64_t, std::vector<std::uint32_t>> cells_;
};


WeightsNear::WeightsNear(const Surface& body, std::size_t bones) : body_(body), bones_(bones), grid_(std::make_shared<TriangleGrid>(body)) {}

std::vector<float> WeightsNear::At(glm::vec3 p, float* off) const {
  std::vector<float> row(bones_, 0.0f);
  std::uint32_t t = 0;
  glm::vec3 bary(1, 0, 0);
  float distance = 0;
  // With no triangle found, bone 0 takes the point and the distance stays at 1e30.
  if (!grid_->Nearest(p, t, bary, distance)) {
    row[0] = 1;
  } else {
    for (int corner = 0; corner < 3; ++corner) {
      const std::uint32_t b = body_.indices[t * 3 + std::size_t(corner)];
      // Blends the corners' weights by bone. Slots that Pack left unused name joint 0 with weight
      // 0, so they add nothing.
      for (int k = 0; k < 4; ++k) row[body_.joints[b][k]] += body_.weights[b][k] * bary[corner];
    }
  }
  if (off) *off = distance;
  return row;
}

void TransferWeights(Surface& cloth, const Surface& body, std::size_t bones, const TransferOptions& options) {
  const std::size_t count = cloth.positions.size();
  cloth.joints.resize(count);
  cloth.weights.resize(count);
  const WeightsNear near(body, bones);
  for (std::size_t v = 0; v < count; ++v) {
    float off = 0;
    std::vector<float> row = near.At(cloth.positions[v], &off);
    if (options.anchor >= 0) {
      // With the defaults, 6 cm off the body gives s = 0.5: the row is halved and the anchor gains
      // 0.5, so the sum stays 1. The 1e-4 turns the blend into a near step when `near` and `far`
      // are equal.
      const float s = std::clamp((off - options.near) / std::max(options.far - options.near, 1e-4f), 0.0f, 1.0f);
      for (float& w : row) w *= 1 - s;
      row[std::size_t(options.anchor)] += s;
    }
    Pack(row.data(), bones, cloth.joints[v], cloth.weights[v]);
  }
}

void RigidWeights(Surface& surface, int bone) {
  surface.joints.assign(surface.positions.size(), glm::uvec4(std::uint32_t(bone), 0, 0, 0));
  surface.weights.assign(surface.positions.size(), glm::vec4(1, 0, 0, 0));
}

}  // namespace bake::model
