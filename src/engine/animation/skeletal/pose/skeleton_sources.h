#pragma once
// Where skeletons come from: a rig's glTF skin, or the skeleton table that every doll rig shares.
//
// SkeletonFromModel: the joints of `model.skins[skin]`, named after their nodes. A joint's logical
// parent is its nearest ancestor node that is also a joint, or, when `layout` is given and names
// the joint, the layout's parent of it (so a rig whose bones lie flat under one node gets its
// real hierarchy). Rests come from the node placements with scale dropped: a top joint's is its
// node's own local placement, any other's is its placement relative to its parent joint's node.
// Throws std::invalid_argument for a skin index out of range and what MakeSkeleton throws.
//
// SkeletonFromJson reads {"bones": [{"name": .., "parent": .., "at": [x, y, z]}, ..]}: joint
// positions in the rig's frame, rest rotations all identity (the table's rest pose). A parent of
// "" is a top joint. Throws json::Error naming `file`, the key path and the reason, and
// std::invalid_argument (naming `file`) for what MakeSkeleton refuses.

#include <string>
#include <string_view>

#include "engine/animation/skeletal/pose/skeleton.h"

namespace engine {

struct Model;

Skeleton SkeletonFromModel(const Model& model, int skin, const Skeleton* layout = nullptr);
Skeleton SkeletonFromJson(std::string_view text, const std::string& file);

}  // namespace engine
