#pragma once
// Fills a built doll's GenderReferences from what its rig model says of itself (the rig's node
// extras: item parents, body, default top and pants, face, skin renderers and materials, cloth
// colliders, check point, the triangles a top and pants cover). The bone group is the flat rig's
// root. Throws std::runtime_error naming the model when it holds no rig description or names an
// object it does not have.

#include "character/rig/gender_references.h"
#include "scenes/props/doll_rig.h"

namespace scenes {

GenderReferences& AddGenderReferences(DollRig& rig, const engine::Model& model);

}  // namespace scenes
