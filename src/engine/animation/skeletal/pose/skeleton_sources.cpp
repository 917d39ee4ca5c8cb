/*
 * Builds joint descriptions from either a model's skin or a JSON bone table and leaves ordering
 * and validation to MakeSkeleton. Both routes start from placements in a common space and turn
 * them into rests relative to the logical parent, which need not be the parent in the source. Top
 * joints keep their own placement.
 */
#include "engine/animation/skeletal/pose/skeleton_sources.h"

#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/json_record.h"
#include "engine/render/model.h"

namespace engine {
namespace {

// Node placements relative to the model's roots, memoised (nodes are in file order, not
// necessarily parents first).
class NodeWorlds {
 public:
  explicit NodeWorlds(const Model& model) : model_(model), worlds_(model.nodes.size()), done_(model.nodes.size()) {}
  // Recurses up the parent chain until a root or a finished node, storing results on the way back,
  // so joints that share ancestors do not recompute them. `node` must be a valid index and the
  // parents must not form a loop.
  JointPose Of(int node) {
    const auto i = static_cast<std::size_t>(node);
    if (!done_[i]) {
      const ModelNode& n = model_.nodes[i];
      const JointPose local{n.rotation, n.position};
      worlds_[i] = n.parent < 0 ? local : Compose(Of(n.parent), local);
      done_[i] = true;
    }
    return worlds_[i];
  }

 private:
  const Model& model_;
  std::vector<JointPose> worlds_;
  std::vector<bool> done_;
};

}  // namespace

Skeleton SkeletonFromModel(const Model& model, int skin, const Skeleton* layout) {
  if (skin < 0 || static_cast<std::size_t>(skin) >= model.skins.size())
    throw std::invalid_argument(fmt::format("{}: there is no skin {}", model.name, skin));
  const ModelSkin& s = model.skins[static_cast<std::size_t>(skin)];
  std::unordered_map<int, std::size_t> jointOfNode;
  std::unordered_map<std::string, int> nodeOfName;
  for (std::size_t j = 0; j < s.joints.size(); ++j) {
    jointOfNode[s.joints[j]] = j;
    // With repeated names the last node wins here, but MakeSkeleton then refuses the repeated
    // joint name.
    nodeOfName[model.nodes[static_cast<std::size_t>(s.joints[j])].name] = s.joints[j];
  }
  NodeWorlds worlds(model);
  std::vector<JointDesc> descs;
  for (int node : s.joints) {
    const ModelNode& n = model.nodes[static_cast<std::size_t>(node)];
    int parentNode = -1;
    const int inLayout = layout ? layout->Find(n.name) : -1;
    // Once the layout names the joint, its answer is final: if the layout's parent is missing from
    // this skin, the joint becomes a top joint and its node ancestors are not tried.
    if (inLayout >= 0) {
      const int lp = layout->Parents()[static_cast<std::size_t>(inLayout)];
      if (lp >= 0)
        if (auto it = nodeOfName.find(layout->Name(static_cast<std::size_t>(lp))); it != nodeOfName.end())
          parentNode = it->second;
    } else {
      // Climbs past nodes that are not joints and stops at the first one that is; reaching the
      // root leaves -1.
      for (int a = n.parent; a >= 0 && parentNode < 0; a = model.nodes[static_cast<std::size_t>(a)].parent)
        if (jointOfNode.count(a)) parentNode = a;
    }
    // Starts as a top joint with the node's local placement; the branch below replaces both parent
    // and rest.
    JointDesc desc{n.name, "", {n.rotation, n.position}};
    if (parentNode >= 0) {
      desc.parent = model.nodes[static_cast<std::size_t>(parentNode)].name;
      // Going through the model's space folds in any nodes between the two, and also works when
      // the layout's parent is no ancestor. Unrotated, a joint at x = 5 under a parent at x = 2
      // rests at x = 3.
      desc.rest = Relative(worlds.Of(parentNode), worlds.Of(node));
    }
    // Relative inverts by conjugate, which holds for unit rotations, and products drift slightly
    // from unit length.
    desc.rest.rotation = glm::normalize(desc.rest.rotation);
    descs.push_back(std::move(desc));
  }
  return MakeSkeleton(std::move(descs));
}

Skeleton SkeletonFromJson(std::string_view text, const std::string& file) {
  const json::Context root(file);
  const json::Json doc = json::ParseText(text, root);
  const json::Context bonesAt = root.Member("bones");
  if (!doc.is_object() || !doc.contains("bones") || !doc["bones"].is_array())
    bonesAt.Fail("expected a list of bones");
  struct Bone {
    std::string name, parent;
    glm::vec3 at{0};
  };
  std::vector<Bone> bones;
  for (std::size_t i = 0; i < doc["bones"].size(); ++i) {
    const json::Context at = bonesAt.Element(i);
    Bone b;
    const json::Json& j = doc["bones"][i];
    if (!j.is_object()) at.Expected("a bone object", j);
    for (const char* required : {"name", "at"})
      if (!j.contains(required)) at.Member(required).Fail("missing");
    json::ReadValue(j["name"], b.name, at.Member("name"));
    if (j.contains("parent")) json::ReadValue(j["parent"], b.parent, at.Member("parent"));
    json::ReadValue(j["at"], b.at, at.Member("at"));
    bones.push_back(std::move(b));
  }
  // Gathered before any rest is computed, so a bone may be listed ahead of its parent.
  std::unordered_map<std::string, glm::vec3> where;
  for (const Bone& b : bones) where.emplace(b.name, b.at);
  std::vector<JointDesc> descs;
  for (const Bone& b : bones) {
    const auto parent = where.find(b.parent);
    // An unknown parent also gets the zero origin here; MakeSkeleton rejects it by name
    // afterwards.
    const glm::vec3 origin = parent == where.end() ? glm::vec3(0) : parent->second;
    // Rest rotations are all identity, so a plain difference is the local offset: a bone at y = 3
    // under one at y = 2 rests at y = 1.
    descs.push_back({b.name, b.parent, {glm::quat(1, 0, 0, 0), b.at - origin}});
  }
  try {
    return MakeSkeleton(std::move(descs));
  } catch (const std::invalid_argument& e) {
    // MakeSkeleton knows the joint but not the file, so the file name is put in front.
    throw std::invalid_argument(fmt::format("{}: {}", file, e.what()));
  }
}

}  // namespace engine
