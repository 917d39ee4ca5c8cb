/*
 * WorldMatrices turns the node tree and a Posing into one world matrix per node, and the rest
 * builds on it. CheckStructure calls it with no posing to compare the rest pose with the inverse
 * bind matrices; ForEachEdge and Skin call it with the caller's posing and blend the joints'
 * matrices by each vertex's weights. No state is kept between calls. The two skinning functions
 * index joints and weights as they find them, so they count on a model that CheckStructure
 * accepts.
 */
#pragma once
// Checks of baked models as the game will read them: the file's structure (every accessor inside
// its view, bounds that match the data, indices and joints in range, weights summing to 1,
// invertible inverse bind matrices that undo the joints' rest placement), and skinning on the CPU
// with bones turned and scaled, to see that the skin stays whole.

#include <functional>
#include <map>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include "glb_reader.h"

// Local placements by node name that differ from the file's (for posing and scaling bones).
struct Posing {
  // A node whose name is absent stays at rest, and a name that matches no node changes nothing and
  // raises no failure.
  std::map<std::string, glm::quat> turns;
  // Uniform, and passed down to children through the matrix product: with Hips at 1.7 and its
  // child at 1 / 1.7, the child's own size is back to 1, but its distance from the hips is still
  // 1.7 times as long.
  std::map<std::string, float> scales;
};

// The rest pose comes from each node's `translation` alone, so the result holds for models whose
// nodes carry no rotation, scale or matrix of their own.
inline std::vector<glm::mat4> WorldMatrices(const Glb& g, const Posing& posing = {}) {
  const auto& nodes = g.json.at("nodes");
  const std::vector<int> parent = g.Parents();
  std::vector<glm::mat4> world(nodes.size(), glm::mat4(1));
  std::vector<char> done(nodes.size(), 0);
  // Memoised recursion, because the format lets a child be listed before its parent. It ends only
  // on a tree: a cycle of parents would recurse without end.
  std::function<void(std::size_t)> place = [&](std::size_t i) {
    if (done[i]) return;
    const auto& n = nodes[i];
    glm::mat4 local(1);
    if (n.contains("translation")) local = glm::translate(local, {n["translation"][0].get<float>(), n["translation"][1].get<float>(), n["translation"][2].get<float>()});
    const std::string name = n.value("name", "");
    // The turn comes after the translation, so the bone pivots about its own joint; put first, it
    // would swing the joint itself round the parent.
    if (auto t = posing.turns.find(name); t != posing.turns.end()) local *= glm::mat4_cast(t->second);
    if (auto s = posing.scales.find(name); s != posing.scales.end()) local = glm::scale(local, glm::vec3(s->second));
    if (parent[i] >= 0) {
      place(std::size_t(parent[i]));
      local = world[std::size_t(parent[i])] * local;
    }
    world[i] = local;
    done[i] = 1;
  };
  for (std::size_t i = 0; i < nodes.size(); ++i) place(i);
  return world;
}

// Returns void because the ASSERT_ macros need it. They leave this function only, so the calling
// test goes on after a fatal failure here.
inline void CheckStructure(const Glb& g, const std::string& what) {
  SCOPED_TRACE(what);
  const auto& json = g.json;
  ASSERT_EQ(json.at("asset").at("version"), "2.0");
  ASSERT_EQ(json.value("buffers", nlohmann::json::array()).size(), g.bin.empty() ? 0u : 1u);
  if (!g.bin.empty()) {
    EXPECT_EQ(json["buffers"][0]["byteLength"].get<std::size_t>(), g.bin.size());
  }
  // A tree: every node has one parent at most and reaches a scene root.
  std::vector<int> parents(json.at("nodes").size(), -1);
  for (std::size_t i = 0; i < parents.size(); ++i)
    for (int c : json["nodes"][i].value("children", std::vector<int>{})) {
      // Checked before `parents` is indexed. A negative child becomes a huge number in the cast
      // and fails here too.
      ASSERT_LT(std::size_t(c), parents.size());
      EXPECT_EQ(parents[std::size_t(c)], -1) << "node " << c << " has two parents";
      parents[std::size_t(c)] = int(i);
    }
  for (int root : json.at("scenes").at(0).at("nodes")) EXPECT_EQ(parents.at(std::size_t(root)), -1);
  for (std::size_t i = 0; i < parents.size(); ++i) {
    int steps = 0;
    // In a tree of 3 nodes the longest climb takes 2 steps, so a third step proves a loop and
    // stops the walk.
    for (int n = int(i); parents[std::size_t(n)] >= 0; n = parents[std::size_t(n)]) ASSERT_LT(++steps, int(parents.size())) << "a cycle";
  }
  // Only after the cycle check above, since placing the nodes recurses through their parents.
  const std::vector<glm::mat4> world = WorldMatrices(g);
  for (const auto& skin : json.value("skins", nlohmann::json::array())) {
    const auto joints = skin.at("joints").get<std::vector<int>>();
    const std::vector<float> m = g.Read(skin.at("inverseBindMatrices"));
    ASSERT_EQ(m.size(), joints.size() * 16);
    for (std::size_t j = 0; j < joints.size(); ++j) {
      // Both glTF and glm store matrices column by column, so the 16 floats go in without a
      // transpose.
      const glm::mat4 ib = glm::make_mat4(&m[j * 16]);
      EXPECT_GT(std::abs(glm::determinant(ib)), 1e-6f) << "joint " << j;
      // At rest the two must cancel to the identity: a joint standing at height 1.2 needs an
      // inverse bind that moves points down by 1.2. Otherwise the skin would jump before any bone
      // is posed.
      const glm::mat4 bind = world.at(std::size_t(joints[j])) * ib;
      for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(bind[c][r], c == r ? 1.0f : 0.0f, 1e-4f) << "the rest pose of joint " << j;
    }
  }
  for (std::size_t n = 0; n < json["nodes"].size(); ++n) {
    const auto& node = json["nodes"][n];
    if (!node.contains("mesh")) continue;
    // Zero for a node without a skin, which makes the check on JOINTS_0 below fail.
    const std::size_t joints = node.contains("skin") ? json["skins"][node["skin"].get<std::size_t>()]["joints"].size() : 0;
    for (const auto& p : json.at("meshes").at(node["mesh"].get<std::size_t>()).at("primitives")) {
      // A primitive that gives no mode is drawn as triangles, which is 4.
      EXPECT_EQ(p.value("mode", 4), 4);
      const int position = p.at("attributes").at("POSITION");
      const std::vector<float> xyz = g.Read(position);
      const std::size_t count = xyz.size() / 3;
      const auto& a = json["accessors"][std::size_t(position)];
      for (int c = 0; c < 3; ++c) {
        float lo = 1e30f, hi = -1e30f;
        for (std::size_t v = 0; v < count; ++v) lo = std::min(lo, xyz[v * 3 + std::size_t(c)]), hi = std::max(hi, xyz[v * 3 + std::size_t(c)]);
        EXPECT_FLOAT_EQ(a.at("min")[std::size_t(c)].get<float>(), lo);
        EXPECT_FLOAT_EQ(a.at("max")[std::size_t(c)].get<float>(), hi);
      }
      for (const auto& [name, accessor] : p.at("attributes").items())
        EXPECT_EQ(json["accessors"][accessor.get<std::size_t>()]["count"].get<std::size_t>(), count) << name;
      const std::vector<float> indices = g.Read(p.at("indices"));
      EXPECT_EQ(indices.size() % 3, 0u);
      for (float i : indices) ASSERT_LT(std::size_t(i), count);
      if (!p["attributes"].contains("JOINTS_0")) continue;
      ASSERT_GT(joints, 0u) << "a skinned primitive on a node without a skin";
      const std::vector<float> j = g.Read(p["attributes"]["JOINTS_0"]), w = g.Read(p["attributes"]["WEIGHTS_0"]);
      for (std::size_t v = 0; v < count; ++v) {
        float sum = 0;
        for (int k = 0; k < 4; ++k) {
          // All four slots are checked, whatever their weight: an unused slot must still name a
          // joint in the skin, because skinning looks it up before multiplying by zero.
          ASSERT_LT(std::size_t(j[v * 4 + std::size_t(k)]), joints);
          EXPECT_GE(w[v * 4 + std::size_t(k)], 0.0f);
          sum += w[v * 4 + std::size_t(k)];
        }
        // Leaves room for float rounding only. A sum off by one 16-bit step, 1/65535 or about
        // 1.5e-5, already fails.
        ASSERT_NEAR(sum, 1.0f, 2e-6f) << "vertex " << v;
      }
    }
  }
}

// Skins every skinned mesh under `posing` and hands each triangle edge to `edge`: its length at
// rest times the mean scale its vertices' bones were given, its skinned length, and where it is.
inline void ForEachEdge(const Glb& g, const Posing& posing,
                        const std::function<void(const std::string& mesh, float expected, float skinned, glm::vec3 at)>& edge) {
  const auto& json = g.json;
  const std::vector<glm::mat4> rest = WorldMatrices(g), posed = WorldMatrices(g, posing);
  for (const auto& node : json.at("nodes")) {
    // Rigid meshes hand over no edges, so a model without a skin never calls `edge`.
    if (!node.contains("mesh") || !node.contains("skin")) continue;
    const auto& skin = json["skins"][node["skin"].get<std::size_t>()];
    const auto joints = skin.at("joints").get<std::vector<int>>();
    const std::vector<float> ib = g.Read(skin.at("inverseBindMatrices"));
    std::vector<glm::mat4> m;
    std::vector<float> scale;
    for (std::size_t k = 0; k < joints.size(); ++k) {
      // Indexed by place in the skin's joint list, as JOINTS_0 is, not by node. Each matrix takes
      // a vertex from rest straight to where that joint alone would carry it.
      m.push_back(posed[std::size_t(joints[k])] * glm::make_mat4(&ib[k * 16]));
      // The determinant is the change in volume, so its cube root is the scale along one axis: a
      // bone scaled by 1.7 has 4.913, which gives 1.7 back. Taken from the world matrix, it
      // includes what the parents add.
      scale.push_back(std::cbrt(std::abs(glm::determinant(glm::mat3(posed[std::size_t(joints[k])])))));
    }
    const std::string name = json["meshes"][node["mesh"].get<std::size_t>()].value("name", "");
    for (const auto& p : json["meshes"][node["mesh"].get<std::size_t>()]["primitives"]) {
      const std::vector<float> xyz = g.Read(p["attributes"]["POSITION"]), j = g.Read(p["attributes"]["JOINTS_0"]),
                               w = g.Read(p["attributes"]["WEIGHTS_0"]), idx = g.Read(p["indices"]);
      const std::size_t count = xyz.size() / 3;
      std::vector<glm::vec3> before(count), after(count);
      std::vector<float> s(count, 0);
      for (std::size_t v = 0; v < count; ++v) {
        before[v] = {xyz[v * 3], xyz[v * 3 + 1], xyz[v * 3 + 2]};
        // Starts from zero, not the identity, because the weighted matrices are summed into it.
        glm::mat4 blend(0);
        for (int k = 0; k < 4; ++k) {
          const auto joint = std::size_t(j[v * 4 + std::size_t(k)]);
          blend += m[joint] * w[v * 4 + std::size_t(k)];
          s[v] += scale[joint] * w[v * 4 + std::size_t(k)];
        }
        after[v] = glm::vec3(blend * glm::vec4(before[v], 1));
      }
      // Goes triangle by triangle, so an edge shared by two triangles is handed over twice.
      for (std::size_t t = 0; t + 2 < idx.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
          const auto a = std::size_t(idx[t + std::size_t(e)]), b = std::size_t(idx[t + std::size_t((e + 1) % 3)]);
          // An edge 0.1 long between vertices of scale 1 and 1.7 is expected to be 0.1 * 0.5 * 2.7
          // = 0.135. The place handed over is its middle at rest.
          edge(name, glm::length(before[a] - before[b]) * 0.5f * (s[a] + s[b]), glm::length(after[a] - after[b]), (before[a] + before[b]) * 0.5f);
        }
    }
  }
}

// Every vertex of the skinned mesh, at rest and posed.
struct Skinned {
  // The two run in step, vertex for vertex, with primitives one after another. Indices in the file
  // restart at each primitive, so a caller must add the vertex counts of those before it.
  std::vector<glm::vec3> rest, posed;
};
// Moves each vertex by its four bones and averages the places, which equals blending the matrices
// first. The mesh node's own placement is left out, as glTF asks for skinned meshes.
inline Skinned Skin(const Glb& g, const Posing& posing) {
  const auto& j = g.json;
  const std::vector<glm::mat4> world = WorldMatrices(g, posing);
  Skinned out;
  for (const auto& node : j["nodes"]) {
    if (!node.contains("skin")) continue;
    const auto& skin = j["skins"][node["skin"].get<std::size_t>()];
    const auto joints = skin["joints"].get<std::vector<int>>();
    const std::vector<float> ib = g.Read(skin["inverseBindMatrices"]);
    for (const auto& p : j["meshes"][node["mesh"].get<std::size_t>()]["primitives"]) {
      const std::vector<float> xyz = g.Read(p["attributes"]["POSITION"]), bones = g.Read(p["attributes"]["JOINTS_0"]),
                               w = g.Read(p["attributes"]["WEIGHTS_0"]);
      for (std::size_t v = 0; v * 3 < xyz.size(); ++v) {
        const glm::vec4 at(xyz[v * 3], xyz[v * 3 + 1], xyz[v * 3 + 2], 1);
        glm::vec3 moved(0);
        for (std::size_t k = 0; k < 4; ++k) {
          const auto b = std::size_t(bones[v * 4 + k]);
          // Two lookups: the vertex names a slot in the skin, which picks the inverse bind matrix,
          // and the slot names the node, which picks the world matrix.
          moved += w[v * 4 + k] * glm::vec3(world[std::size_t(joints[b])] * glm::make_mat4(&ib[b * 16]) * at);
        }
        out.rest.push_back(glm::vec3(at));
        out.posed.push_back(moved);
      }
    }
  }
  return out;
}
