#pragma once
// A rig: the skeleton, the body, its default clothes and face, and everything a character needs
// to dress it, as one .glb. Its nodes:
//
//   NAME                      the rig's root; extras.rig (below)
//     Armature                the bone group: Hips and every bone under it, nested as in the
//                             skeleton, named as in it, placed at the rest joints (no turns).
//                             Under the bones: Attach_KIND for each item kind that hangs on a
//                             bone, the fourteen cloth colliders (Hip_L ... Lower_Dress_R: capsules
//                             along the node's y, extras.collider {radius, height}; Foot_Dress_L
//                             and _R under the feet: {radius, from, to}, ankle to toe) and CheckPos
//                             (under Foot_L, at the sole).
//     Body                    the skinned body: one submesh in SkinBase (a rig `like` another has
//                             the other's, triangle for triangle); mesh extras
//                             {shirtTriangles, pantTriangles}: body triangle numbers that the
//                             default top and pants cover (hidden while those are shown)
//     DefaultTop, DefaultPants the default clothes (skinned; one submesh a piece)
//     Face                    the face layer (skinned, uvs over the face rectangle, material Face)
//     other meshes            of the recipe (skinned); those marked skin are in SkinBase and
//                             listed in skinMeshes with Body
//     Attach_KIND             for the kinds worn as skinned meshes (Shirt, Dress, ...): at the root
//
// extras.rig: {gender, group, body, topMesh, defaultPant, emotionMesh, skinMeshes, baseMaterial,
// colorMaterial, skinColor, itemParents {KIND: node}, clothColliders {SLOT: node}, checkPos,
// face {top, height, width, texture}} where texture is the face drawing's address key (empty for
// the built-in neutral face). SkinColor is the tint layer over SkinBase (alpha 0: the base shows).
// All meshes share the one skin, whose joints are the bones in skeleton order.

#include <memory>
#include <string>

#include "model/field.h"
#include "model/mesh_ops.h"
#include "model/recipe.h"
#include "model/skeleton.h"

namespace bake::model {

struct BuiltBody {
  std::string file;  // the recipe, for messages
  Recipe recipe;
  Skeleton skeleton;  // with the rig's joints moved
  Field field;
  int root = -1;
  Surface surface;  // shaded and weighted, as the rig file holds it
};

// Builds a rig's body. The same inputs give the same body, bit for bit, so that an item baked
// apart from its rig still numbers the rig's triangles. Throws std::runtime_error naming the file.
BuiltBody BuildBody(const std::string& recipeText, const std::string& path, const std::string& file, const Skeleton& skeleton);

// A rig `like` another: the other's body, skeleton and weights with this recipe's skin, face and
// meshes. Throws std::runtime_error when the recipe names a different rig than `base`.
BuiltBody Alike(const BuiltBody& base, const std::string& recipeText, const std::string& path, const std::string& file);

// BuildBody once per process for the same texts; any thread.
std::shared_ptr<const BuiltBody> CachedBody(const std::string& recipeText, const std::string& path, const std::string& file,
                                            const std::string& skeletonText, const std::string& skeletonFile);

struct FacePicture {
  std::string png;  // 512 x 512
  std::string key;  // its address key, or empty for the neutral face
};

// The rig file; `detail` says what it holds, for the progress line.
std::string BakeRig(const BuiltBody& body, const FacePicture& face, std::string& detail);

}  // namespace bake::model
