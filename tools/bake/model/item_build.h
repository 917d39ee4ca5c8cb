#pragma once
// Items and props as .glb files.
//
// An item (models/items/GENDER/KIND/NAME.model) is made on its gender's rig. A kind that hangs on
// a bone (Hat on Head, per the skeleton's attach table) is a rigid mesh placed relative to that
// bone's joint, to be put under the rig's Attach_KIND. The other kinds (Shirt, Dress, Pant, ...)
// are skinned, and so is a hanging kind whose recipe says `follows body` (still put under
// Attach_KIND, where its skin ignores the placement): the file holds its own copy of the skeleton under "Armature" (for rebinding by bone
// names) and the mesh takes the weights of the body under it. Nodes: NAME (root; extras.item),
// [Armature ...], Mesh. One submesh a piece; the main piece is submesh 1 when there are several.
// extras.item: {kind, id, name, skinned, group ("Armature" or ""), attach ("Attach_KIND"),
// hideDefaultPant, useSmallStep, cloth [slots], trianglesIndex [rig body triangles it covers],
// mainPiece, tint} where tint names a material with alpha 0: the colour layer over the last
// submesh that a colour choice sets.
//
// A prop (any other .model) is its pieces as one unskinned mesh; flat cards are better as plain
// meshes made in code.

#include <string>

#include "model/rig_build.h"

namespace bake::model {

std::string BakeItem(const BuiltBody& rig, const std::string& text, const std::string& path, const std::string& file, std::string& detail);
std::string BakeProp(const std::string& text, const std::string& path, const std::string& file, const Skeleton& skeleton, std::string& detail);

// The triangle budget of an item kind when its recipe gives none.
int DefaultBudget(const std::string& kind);

}  // namespace bake::model
