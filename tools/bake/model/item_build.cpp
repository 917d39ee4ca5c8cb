/*
 * BakeItem and BakeProp turn the text of a recipe into the bytes of a .glb, with a summary line in
 * `detail`. Both read the recipe, have BuildPieces mesh it in a Field, and pass the pieces to
 * WriteMesh, which fills a GlbWriter. An item also checks its kind and cloth slots against the
 * skeleton and the slot list, may get strips of extra bones, and describes itself in the extras of
 * its root node. Those bones must be known before the skin is written, so chains come before
 * nodes, and nodes before the mesh is attached.
 */
#include "model/item_build.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "model/cloth_chains.h"
#include "model/glb_writer.h"
#include "model/pieces.h"

namespace bake::model {
namespace {

using Json = nlohmann::ordered_json;

const std::set<std::string>& ClothSlots() {
  static const std::set<std::string> slots = {"Hip_L", "Hip_R", "Upper_Dress_Small_L", "Upper_Dress_Small_R", "Upper_Dress_L", "Upper_Dress_R",
                                              "Skirt_L", "Skirt_R", "Lower_Dress_Small_L", "Lower_Dress_Small_R", "Lower_Dress_L", "Lower_Dress_R",
                                              "Foot_Dress_L", "Foot_Dress_R"};
  return slots;
}

// A hem that reaches the shins reaches the feet too: a raised foot must push it, not pass it.
std::vector<std::string> WithFeet(std::vector<std::string> slots) {
  // The lambda searches the list as it stands at each call. One shin slot on either side brings in
  // both feet: {"Lower_Dress_L"} becomes {"Lower_Dress_L", "Foot_Dress_L", "Foot_Dress_R"}, while
  // {"Skirt_L"} stays as it is and a foot already listed is not repeated.
  auto has = [&](const char* slot) { return std::find(slots.begin(), slots.end(), slot) != slots.end(); };
  const bool shins = has("Lower_Dress_L") || has("Lower_Dress_R") || has("Lower_Dress_Small_L") || has("Lower_Dress_Small_R");
  for (const char* foot : {"Foot_Dress_L", "Foot_Dress_R"})
    if (shins && !has(foot)) slots.push_back(foot);
  return slots;
}

// The pieces as one mesh of submeshes, with their materials; returns the main piece's submesh.
int WriteMesh(GlbWriter& w, const std::string& name, const std::vector<PieceMesh>& pieces, std::vector<Surface>& placed,
              glm::vec3 offset, int& mesh, std::size_t& triangles) {
  std::vector<Primitive> primitives;
  int main = 0;
  const auto order = SubmeshOrder(pieces);
  // The primitives hold pointers into `placed`, so it must not reallocate while it grows. The
  // reserve covers this as long as the caller passes an empty vector.
  placed.reserve(order.size());
  for (const PieceMesh* p : order) {
    placed.push_back(p->surface);
    // Only the copy is moved, into the space of the node that will carry it; the piece keeps its
    // rig coordinates.
    for (glm::vec3& x : placed.back().positions) x -= offset;
    // Taken before the push, so it is the index the piece is about to get. It stays 0 when no
    // piece is marked main.
    if (p->recipe->main) main = int(primitives.size());
    primitives.push_back({&placed.back(), w.AddMaterial(PieceMaterial(*p, name + "_" + p->recipe->name, w))});
    // Adds to the caller's count, which lets BakeProp total several meshes.
    triangles += p->surface.TriangleCount();
  }
  mesh = w.AddMesh(name, primitives);
  return main;
}

}  // namespace

int DefaultBudget(const std::string& kind) {
  if (kind == "Hair") return 3000;
  if (kind == "Dress" || kind == "FullOutfit") return 2500;
  if (kind == "Shirt" || kind == "Pant" || kind == "Skirt") return 2000;
  if (kind == "Shoes" || kind == "Hat" || kind == "Beard") return 1000;
  // A kind without a row of its own is no error here; BakeItem has already checked the kind
  // against the attach table.
  return 500;
}

std::string BakeItem(const BuiltBody& rig, const std::string& text, const std::string& path, const std::string& file, std::string& detail) {
  const Recipe r = ReadRecipe(text, path, file);
  const Skeleton& sk = rig.skeleton;
  // Null means the kind is not in the table; an empty name means it is listed without a bone,
  // which makes the item skinned.
  const std::string* bone = nullptr;
  for (const auto& [kind, b] : sk.attach)
    if (kind == r.itemKind) bone = &b;
  if (!bone) throw std::runtime_error(fmt::format("{}: no item kind \"{}\" in the skeleton's attach table", file, r.itemKind));
  for (const std::string& slot : r.cloth)
    if (!ClothSlots().count(slot)) throw std::runtime_error(fmt::format("{}: no cloth collider slot \"{}\"", file, slot));
  const bool skinned = bone->empty() || r.followsBody;
  // The pieces are built in a copy, so the const rig stays as it was for the next item, and
  // rig.root still names the body in it.
  Field field = rig.field;
  FieldContext context{field, sk, file, rig.root};
  const BodyRef body = skinned ? BodyRef{&rig.surface, sk.bones.size()} : BodyRef{};
  const int budget = r.budget > 0 ? r.budget : DefaultBudget(r.itemKind);
  std::vector<PieceMesh> pieces = BuildPieces(r.meshes.front(), context, body, budget);
  // Three outcomes: a skinned item with cloth slots gets cloth strips, rigid hair gets hair
  // strips, and everything else gets no chains.
  const ClothChains chains = skinned ? (r.cloth.empty() ? ClothChains{} : AddClothChains(sk, pieces))
                                     : (r.itemKind == "Hair" ? AddHairChains(sk, pieces) : ClothChains{});
  const std::vector<int> hidden = HiddenTriangles(rig.surface, pieces, field);

  GlbWriter w;
  const int root = w.AddNode(r.name, -1, glm::vec3(0));
  // A rigid item is written relative to its bone's joint, a skinned one in rig space.
  const glm::vec3 offset = skinned ? glm::vec3(0) : sk.Get(*bone).at;
  // A skinned item follows the rig's skeleton (its own copy, that the game swaps for the rig's
  // bones) and its cloth strips; a rigid one with strips (long hair) has a skeleton of its own.
  int skin = -1;
  if (skinned || !chains.bones.empty()) {
    const int armature = skinned ? w.AddNode("Armature", root, glm::vec3(0)) : root;
    std::vector<int> nodes;
    std::vector<glm::mat4> inverseBinds;
    std::vector<Bone> bones = skinned ? sk.bones : std::vector<Bone>{};
    // Chain bones go after the rig's, so the rig's indices hold, and parent indices count in the
    // joined list.
    bones.insert(bones.end(), chains.bones.begin(), chains.bones.end());
    for (const Bone& b : bones) {
      // Parents must precede their children, because nodes[parent] is read while the list is
      // filled. With the offset at height 1.6, a parentless bone at 1.7 gets a translation of 0.1.
      const glm::vec3 parentAt = b.parent < 0 ? offset : bones[std::size_t(b.parent)].at;
      nodes.push_back(w.AddNode(b.name, b.parent < 0 ? armature : nodes[std::size_t(b.parent)], b.at - parentAt));
      // The nodes carry translations only, so undoing the joint's place in item space is the whole
      // inverse bind.
      inverseBinds.push_back(glm::inverse(glm::translate(glm::mat4(1), b.at - offset)));
    }
    skin = w.AddSkin(r.name + "_Skin", nodes, inverseBinds);
  }
  std::vector<Surface> placed;
  int mesh = -1;
  std::size_t triangles = 0;
  const int main = WriteMesh(w, r.name, pieces, placed, offset, mesh, triangles);
  w.SetMesh(w.AddNode("Mesh", root, glm::vec3(0)), mesh, skin);
  glm::vec4 tint(1);
  // With several pieces and none marked main the tint stays white.
  for (const PieceMesh& p : pieces)
    if (p.recipe->main || pieces.size() == 1) tint = p.recipe->colour;
  w.AddMaterial({r.name + "_Tint", glm::vec4(glm::vec3(tint), 0), 0.3f});
  // The last two characters: "Dress_07" gives "07", and a shorter name is used whole.
  const std::string id = r.name.size() >= 2 ? r.name.substr(r.name.size() - 2) : r.name;
  w.SetNodeExtras(root, {{"item",
                          {{"kind", r.itemKind},
                           {"id", id},
                           {"name", r.name},
                           {"skinned", skinned},
                           {"group", skinned ? "Armature" : ""},
                           {"attach", "Attach_" + r.itemKind},
                           {"hideDefaultPant", r.hidesDefaultPant},
                           {"useSmallStep", r.smallSteps},
                           {"cloth", WithFeet(r.cloth)},
                           {"clothChains", chains.chains},
                           {"clothRing", chains.ring},
                           {"trianglesIndex", hidden},
                           {"mainPiece", main},
                           {"tint", r.name + "_Tint"}}}});
  detail = fmt::format("{} {}, {} triangles in {} pieces, hides {}", skinned ? "skinned" : "on", skinned ? r.itemKind : *bone, triangles,
                       pieces.size(), hidden.size());
  return w.Bytes();
}

std::string BakeProp(const std::string& text, const std::string& path, const std::string& file, const Skeleton& skeleton, std::string& detail) {
  const Recipe r = ReadRecipe(text, path, file);
  Field field;
  // There is no body here (-1), so a part that calls NeedBody fails in a prop.
  FieldContext context{field, skeleton, file, -1};
  GlbWriter w;
  const int root = w.AddNode(r.name, -1, glm::vec3(0));
  std::size_t triangles = 0;
  for (const MeshRecipe& m : r.meshes) {
    // The mesh's own budget wins, then the recipe's, then 1000: a mesh with 0 in a recipe with 800
    // gets 800.
    const std::vector<PieceMesh> pieces = BuildPieces(m, context, BodyRef{}, m.budget > 0 ? m.budget : (r.budget > 0 ? r.budget : 1000));
    std::vector<Surface> placed;
    int mesh = -1;
    WriteMesh(w, m.name, pieces, placed, glm::vec3(0), mesh, triangles);
    w.SetMesh(w.AddNode(m.name, root, glm::vec3(0)), mesh);
  }
  detail = fmt::format("{} triangles", triangles);
  return w.Bytes();
}

}  // namespace bake::model
