// The rig file: nodes, skin, meshes, materials and the extras a character reads (rig_build.h).
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "model/face_layer.h"
#include "model/glb_writer.h"
#include "model/pieces.h"
#include "model/rig_build.h"

namespace bake::model {
namespace {

using Json = nlohmann::ordered_json;

// One row makes two nodes, one a side. A radius of 1.15 stands 15% off the body's own thickness at
// that point.
struct Collider {
  const char* name;
  const char* bone;
  float at, radius, length;  // along the bone; of the body's thickness there; of the bone (plus 2 radii)
};

// The cloth colliders by slot, in slot order: left and right of each.
constexpr Collider kColliders[] = {
    {"Hip", "UpperLeg", 0.12f, 1.0f, 0.45f},          {"Upper_Dress_Small", "UpperLeg", 0.5f, 0.9f, 1.0f},
    {"Upper_Dress", "UpperLeg", 0.5f, 1.15f, 1.0f},   {"Skirt", "UpperLeg", 0.3f, 1.25f, 0.6f},
    {"Lower_Dress_Small", "LowerLeg", 0.5f, 0.9f, 1.0f}, {"Lower_Dress", "LowerLeg", 0.5f, 1.15f, 1.0f},
};
// What a shoe adds round the bare foot.
constexpr float kShoeReach = 0.015f;

// The foot's collider, {radius, from, to} in rig space: from the ankle to the toe tip, as thick as
// the foot at its middle plus a shoe, its caps reaching the toe's tip and the heel's back.
struct FootShape {
  float radius;
  glm::vec3 from, to;
};
// The skeleton must have Foot and Toes bones on this side, or Get throws. The two joints must also
// lie apart, as their difference is normalized.
FootShape Foot(const BuiltBody& b, const std::string& side) {
  const glm::vec3 ankle = b.skeleton.Get("Foot" + side).at, toe = b.skeleton.Get("Toes" + side).at;
  const glm::vec3 along = glm::normalize(toe - ankle);
  // Walks in 2 mm steps until the field is no longer negative, at most 100 steps or 0.2 m. A start
  // outside the body stays where it is.
  auto edge = [&](glm::vec3 p, glm::vec3 step) {
    for (int i = 0; i < 100 && b.field.Eval(b.root, p) < 0; ++i) p += step * 0.002f;
    return p;
  };
  // The negated field value at the foot's middle is its depth below the skin. It counts as 0.02 at
  // least, so the radius is never under 0.035.
  const float radius = std::max(0.02f, -b.field.Eval(b.root, (ankle + toe) * 0.5f)) + kShoeReach;
  const glm::vec3 tip = edge(toe, along) + along * kShoeReach, heel = edge(ankle, -along) - along * kShoeReach;
  // The ends are the centres of the caps, so each is drawn in by one radius to make the cap itself
  // reach the heel or the tip.
  return {radius, heel + along * radius, tip - along * radius};
}

Json Rgba(glm::vec4 c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

// Everything that can reject the recipe's garments or face runs before the first node is written.
// After that the order follows the indices: bones before what hangs on them, materials before the
// primitives that use them, and the root's extras last, once all the names are known.
std::string BakeRig(const BuiltBody& b, const FacePicture& face, std::string& detail) {
  const Recipe& r = b.recipe;
  const Skeleton& sk = b.skeleton;
  // A copy, since building pieces works on a field through the context while the body is const and
  // may be shared. The body's root stays valid in the copy.
  Field field = b.field;
  FieldContext context{field, sk, b.file, b.root};
  const BodyRef body{&b.surface, sk.bones.size()};

  // Points into the recipe's own mesh list, which stays unchanged for the whole call.
  struct Garment {
    const MeshRecipe* recipe;
    std::vector<PieceMesh> pieces;
  };
  std::vector<Garment> garments;
  Json bodyExtras = {{"shirtTriangles", Json::array()}, {"pantTriangles", Json::array()}};
  std::string top, pants;
  for (const MeshRecipe& m : r.meshes) {
    garments.push_back({&m, BuildPieces(m, context, body, m.budget > 0 ? m.budget : 1500)});
    if (m.covers.empty()) continue;
    // Any value but "shirt" counts as pants here. The reference lets one check refuse a second
    // mesh for either slot.
    std::string& name = m.covers == "shirt" ? top : pants;
    if (!name.empty()) throw std::runtime_error(fmt::format("{}:{}: a second mesh covers {}", b.file, m.line, m.covers));
    name = m.name;
    // The numbers index b.surface, the same surface written below as Body, so its triangles must
    // not be reordered in between.
    bodyExtras[m.covers == "shirt" ? "shirtTriangles" : "pantTriangles"] = HiddenTriangles(b.surface, garments.back().pieces, field);
  }
  // Both names go into the rig extras as topMesh and defaultPant, so neither may be left empty.
  if (top.empty() || pants.empty()) throw std::runtime_error(fmt::format("{}: a rig needs a mesh that covers shirt and one that covers pant", b.file));
  const Surface faceLayer = FaceLayer(b.surface, r.face);
  if (faceLayer.indices.empty()) throw std::runtime_error(fmt::format("{}: the face rectangle lies on no part of the body", b.file));

  GlbWriter w;
  const int root = w.AddNode(r.name, -1, glm::vec3(0));
  const int armature = w.AddNode("Armature", root, glm::vec3(0));
  std::vector<int> boneNodes;
  std::vector<glm::mat4> inverseBinds;
  for (const Bone& bone : sk.bones) {
    const glm::vec3 parentAt = bone.parent < 0 ? glm::vec3(0) : sk.bones[std::size_t(bone.parent)].at;
    // Works in one pass because parents come before their children. With a parent at y 1.0 and the
    // bone at y 1.4, the node's own offset is 0.4.
    boneNodes.push_back(w.AddNode(bone.name, bone.parent < 0 ? armature : boneNodes[std::size_t(bone.parent)], bone.at - parentAt));
    // Bones have no rest turn, so the inverse bind only moves the joint back to the origin.
    inverseBinds.push_back(glm::inverse(glm::translate(glm::mat4(1), bone.at)));
  }
  Json itemParents = Json::object(), colliders = Json::object();
  for (const auto& [kind, bone] : sk.attach) {
    const std::string name = "Attach_" + kind;
    // A kind without a bone hangs on the rig's root, where the skinned kinds belong.
    w.AddNode(name, bone.empty() ? root : boneNodes[std::size_t(sk.Find(bone))], glm::vec3(0));
    itemParents[kind] = name;
  }
  for (const Collider& c : kColliders)
    for (const char* side : {"_L", "_R"}) {
      const int bone = sk.Find(std::string(c.bone) + side);
      // The first child in file order decides where the bone ends, and with it the collider's
      // centre and length.
      const glm::vec3 from = sk.bones[std::size_t(bone)].at, to = sk.bones[std::size_t(sk.Child(bone))].at;
      const glm::vec3 centre = from + (to - from) * c.at;
      // The field is negative inside, so its negated value is the distance from the bone's line to
      // the skin. The floor of 0.02 also covers a centre that lies outside the body.
      const float radius = std::max(0.02f, -b.field.Eval(b.root, centre)) * c.radius;
      // The height includes both caps. For a bone of 0.4 and a radius of 0.08, a length of 0.45
      // gives 0.18, while a length of 1 gives 0.4 + 0.16 = 0.56. It never drops below 2 * radius,
      // which is a sphere.
      const float height = std::max(2 * radius, glm::length(to - from) * c.length + (c.length >= 1 ? 2 * radius : 0));
      const std::string name = std::string(c.name) + side;
      w.AddNode(name, boneNodes[std::size_t(bone)], centre - from,
                {{"collider", {{"shape", "capsule"}, {"axis", "y"}, {"radius", radius}, {"height", height}}}});
      colliders[name] = name;
    }
  // A raised foot meets a long hem: the foot, turned with its own bone (the node sits at the
  // ankle without a turn, so its axes are the rig's).
  for (const char* side : {"_L", "_R"}) {
    const Bone& ankle = sk.Get(std::string("Foot") + side);
    const FootShape f = Foot(b, side);
    // The shape comes in rig space and the node sits at the ankle, so the ankle is taken off both
    // ends.
    const glm::vec3 from = f.from - ankle.at, to = f.to - ankle.at;
    const std::string name = std::string("Foot_Dress") + side;
    w.AddNode(name, boneNodes[std::size_t(sk.Find(ankle.name))], glm::vec3(0),
              {{"collider", {{"shape", "capsule"}, {"radius", f.radius}, {"from", {from.x, from.y, from.z}}, {"to", {to.x, to.y, to.z}}}}});
    colliders[name] = name;
  }
  // What long hair rests on: the shoulders and the upper back, across; the back, down the spine.
  Json hairColliders = Json::array();
  // The given height is the straight part between the cap centres: 0.3 with a radius of 0.1 is
  // written as 0.5.
  auto across = [&](const char* name, const char* bone, glm::vec3 centre, const char* axis, float height) {
    const float radius = std::max(0.02f, -b.field.Eval(b.root, centre));
    w.AddNode(name, boneNodes[std::size_t(sk.Find(bone))], centre - sk.Get(bone).at,
              {{"collider", {{"shape", "capsule"}, {"axis", axis}, {"radius", radius}, {"height", height + 2 * radius}}}});
    hairColliders.push_back(name);
  };
  {
    const glm::vec3 chest = sk.Get("Chest").at, neck = sk.Get("Neck").at, spine = sk.Get("Spine").at;
    const float shoulders = glm::length(sk.Get("UpperArm_L").at - sk.Get("UpperArm_R").at);
    across("UpperBody", "Chest", chest + (neck - chest) * 0.55f, "x", shoulders);
    across("Torso", "Spine", (spine + neck) * 0.5f, "y", glm::length(neck - spine) * 0.6f);
  }
  const Bone& foot = sk.Get("Foot_L");
  // Cancels the ankle's height: an ankle at y 0.08 gets an offset of -0.08, which puts the node at
  // y 0 in the rest pose.
  w.AddNode("CheckPos", boneNodes[std::size_t(sk.Find("Foot_L"))], glm::vec3(0, -foot.at.y, 0));

  const int skin = w.AddSkin(r.name + "_Skin", boneNodes, inverseBinds);
  MaterialDesc base{"SkinBase", r.skin, r.skinGloss};
  const int baseMaterial = w.AddMaterial(base);
  // No mesh here uses this material; the rig extras name it as colorMaterial. It has the skin's
  // colour with alpha 0.
  w.AddMaterial({"SkinColor", glm::vec4(glm::vec3(r.skin), 0), r.skinGloss});
  MaterialDesc faceMaterial{"Face", glm::vec4(1), 0.3f};
  faceMaterial.texture = w.AddTexture(face.png, "FaceTexture");
  faceMaterial.alpha = "BLEND";
  faceMaterial.extras = {{"texture", face.key}};
  const int faceMaterialIndex = w.AddMaterial(faceMaterial);

  // The extras go on the mesh and on its node: the game reads nodes' extras.
  auto place = [&](const std::string& name, const std::vector<Primitive>& primitives, Json extras = {}) {
    const int node = w.AddNode(name, root, glm::vec3(0));
    // Must come before AddMesh, which is handed the extras by move.
    if (!extras.is_null() && !extras.empty()) w.SetNodeExtras(node, extras);
    const int mesh = w.AddMesh(name, primitives, std::move(extras));
    w.SetMesh(node, mesh, skin);
  };
  place("Body", {{&b.surface, baseMaterial}}, bodyExtras);
  detail = fmt::format("body {}", b.surface.TriangleCount());
  Json skinMeshes = {"Body"};
  for (const Garment& g : garments) {
    std::vector<Primitive> primitives;
    std::size_t triangles = 0;
    for (const PieceMesh* p : SubmeshOrder(g.pieces)) {
      // Skin meshes share the body's material. Other pieces get one each, named after the mesh and
      // the piece, so that equal piece names in two meshes stay apart.
      const int material = g.recipe->skin ? baseMaterial : w.AddMaterial(PieceMaterial(*p, g.recipe->name + "_" + p->recipe->name, w));
      primitives.push_back({&p->surface, material});
      triangles += p->surface.TriangleCount();
    }
    if (g.recipe->skin) skinMeshes.push_back(g.recipe->name);
    place(g.recipe->name, primitives);
    detail += fmt::format(", {} {}", g.recipe->name, triangles);
  }
  place("Face", {{&faceLayer, faceMaterialIndex}});
  detail += fmt::format(", face {}", faceLayer.TriangleCount());

  // The extras refer to nodes and materials by name, so a renamed node or material must be renamed
  // here too.
  w.SetNodeExtras(root, {{"rig",
                          {{"gender", r.name},
                           {"group", "Armature"},
                           {"body", "Body"},
                           {"topMesh", top},
                           {"defaultPant", pants},
                           {"emotionMesh", "Face"},
                           {"skinMeshes", skinMeshes},
                           {"baseMaterial", "SkinBase"},
                           {"colorMaterial", "SkinColor"},
                           {"skinColor", Rgba(r.skin)},
                           {"itemParents", itemParents},
                           {"clothColliders", colliders},
                           {"hairColliders", hairColliders},
                           {"checkPos", "CheckPos"},
                           {"face", {{"top", r.face.top}, {"height", r.face.height}, {"width", r.face.width}, {"texture", face.key}}}}}});
  return w.Bytes();
}

}  // namespace bake::model
