#include "model/edge_split.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <glm/geometric.hpp>

#include "model/mesh_ops.h"

namespace bake::model {
namespace {

using EdgeKey = std::pair<std::uint32_t, std::uint32_t>;  // first < second

struct Edge {
  float length;
  EdgeKey key;
};

// The edges to split, longest first (ties by vertex numbers), with the triangles that hold each.
// Vertices never move, so an edge's answer is asked once and kept in `asked`.
std::vector<Edge> EdgesToSplit(const TriMesh& mesh, const EdgeTest& split, std::map<EdgeKey, bool>& asked,
                               std::map<EdgeKey, std::vector<std::size_t>>& owners) {
  owners.clear();
  std::vector<Edge> out;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
    for (int k = 0; k < 3; ++k) {
      std::uint32_t a = mesh.indices[t + std::size_t(k)], b = mesh.indices[t + std::size_t((k + 1) % 3)];
      if (a > b) std::swap(a, b);
      auto& list = owners[{a, b}];
      list.push_back(t / 3);
      if (list.size() > 1) continue;
      auto [it, fresh] = asked.try_emplace({a, b}, false);
      if (fresh) it->second = split(mesh.positions[a], mesh.positions[b]);
      if (it->second) out.push_back({glm::length(mesh.positions[a] - mesh.positions[b]), {a, b}});
    }
  std::sort(out.begin(), out.end(), [](const Edge& x, const Edge& y) { return std::tie(y.length, x.key) < std::tie(x.length, y.key); });
  return out;
}

}  // namespace

OntoSurface OntoField(const Field& field, int root) {
  return [&field, root](glm::vec3 start, float reach) {
    glm::vec3 p = start;
    for (int n = 0; n < 2; ++n) p -= field.Eval(root, p) * field.Normal(root, p, 1e-3f);
    const glm::vec3 moved = p - start;
    const float length = glm::length(moved);
    return length > reach ? start + moved * (reach / length) : p;
  };
}

EdgeTest BendTest(std::function<std::vector<float>(glm::vec3)> weights, float bend, float shortest, float longest) {
  auto known = std::make_shared<std::map<std::tuple<float, float, float>, std::vector<float>>>();
  auto at = [weights = std::move(weights), known](glm::vec3 p) -> const std::vector<float>& {
    auto [it, fresh] = known->try_emplace({p.x, p.y, p.z});
    if (fresh) it->second = weights(p);
    return it->second;
  };
  return [at, bend, shortest, longest](glm::vec3 a, glm::vec3 b) {
    const float length = glm::length(a - b);
    if (length < shortest) return false;
    if (length > longest) return true;
    const std::vector<float>&wa = at(a), &wb = at(b), &wm = at((a + b) * 0.5f);
    float change = 0;
    for (std::size_t i = 0; i < wa.size(); ++i)
      change = std::max({change, std::abs(wa[i] - wb[i]), 4 * std::abs(wm[i] - (wa[i] + wb[i]) * 0.5f)});
    return length * change > bend;
  };
}

std::size_t SplitEdges(TriMesh& mesh, const EdgeTest& split, std::size_t budget, const OntoSurface& onto) {
  const std::size_t start = mesh.TriangleCount();
  std::map<EdgeKey, bool> asked;
  std::map<EdgeKey, std::vector<std::size_t>> owners;
  // Rounds: each splits the edges near the longest in length whose triangles no other split of
  // the round touched, so that when the budget runs out the longest have gone first.
  for (bool any = true; any;) {
    any = false;
    const std::vector<Edge> edges = EdgesToSplit(mesh, split, asked, owners);
    std::vector<char> touched(mesh.TriangleCount(), 0);
    for (const Edge& picked : edges) {
      if (picked.length < edges.front().length * 0.8f) break;
      // The longest edge of a triangle beside the picked one goes first (longest-edge
      // bisection): halving only the picked edges could go on forever, and would make slivers.
      Edge e = picked;
      for (std::size_t t : owners[picked.key])
        for (int k = 0; k < 3; ++k) {
          std::uint32_t a = mesh.indices[t * 3 + std::size_t(k)], b = mesh.indices[t * 3 + std::size_t((k + 1) % 3)];
          if (a > b) std::swap(a, b);
          const float l = glm::length(mesh.positions[a] - mesh.positions[b]);
          if (l > e.length * 1.001f) e = {l, {a, b}};
        }
      const auto [a, b] = e.key;
      const std::vector<std::size_t>& tris = owners[e.key];
      if (mesh.TriangleCount() + tris.size() > budget) return mesh.TriangleCount() - start;
      if (std::any_of(tris.begin(), tris.end(), [&](std::size_t t) { return touched[t] != 0; })) continue;
      const auto m = std::uint32_t(mesh.positions.size());
      mesh.positions.push_back(onto((mesh.positions[a] + mesh.positions[b]) * 0.5f, e.length * 0.25f));
      for (std::size_t t : tris) {
        std::uint32_t* v = &mesh.indices[t * 3];
        int k = 0;  // the corner where the edge starts, in the triangle's winding
        while (!((v[k] == a && v[(k + 1) % 3] == b) || (v[k] == b && v[(k + 1) % 3] == a))) ++k;
        const std::uint32_t from = v[k], to = v[(k + 1) % 3], other = v[(k + 2) % 3];
        v[0] = from, v[1] = m, v[2] = other;
        mesh.indices.insert(mesh.indices.end(), {m, to, other});
        touched[t] = 1;
      }
      touched.resize(mesh.TriangleCount(), 1);
      any = true;
    }
  }
  return mesh.TriangleCount() - start;
}

void SimplifyEvenly(TriMesh& mesh, std::size_t budget, const EdgeTest& split, const OntoSurface& onto) {
  // The share to keep back: what the splits of the last try needed, until it settles.
  std::size_t reserve = 0;
  TriMesh cut;
  for (int round = 0; round < 4; ++round) {
    cut = mesh;
    Simplify(cut, budget - reserve);
    TriMesh trial = cut;
    const std::size_t next = SplitEdges(trial, split, trial.TriangleCount() + budget / 3, onto);
    if (next <= reserve + reserve / 20 && next + next / 20 >= reserve) break;
    reserve = next;
  }
  SplitEdges(cut, split, budget, onto);
  mesh = std::move(cut);
}

}  // namespace bake::model
