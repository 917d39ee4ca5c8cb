#pragma once
// ClothCollider: a sphere or a capsule that cloth rests against (a leg, the hips, the upper body).
// The shape is in its object's space, so it moves, turns and grows with it: `centre` and, for a
// capsule, the axis' other end `end`, and `radius` (scaled by the object's largest axis scale).
// Cloth reads it every frame; a collider that is gone or inactive is skipped.

#include <nlohmann/json.hpp>

#include <glm/vec3.hpp>

#include "engine/cloth/chain_solver.h"
#include "engine/scene/component.h"

namespace engine {

class SceneObject;

class ClothCollider : public Component {
 public:
  float radius = 0.05f;
  glm::vec3 centre{0};
  bool capsule = false;
  glm::vec3 end{0};  // a capsule's other end

  // The shape in world space now.
  cloth::Capsule WorldShape() const;
};

// A collider on `object` from its model node's description, {"shape": "sphere" | "capsule",
// "radius": r, "height": h (a capsule's full length, its caps included), "axis": "x" | "y" | "z"}
// (the capsule centred on the object, along the object's axis; y when not given). A capsule may
// give its axis' two end points instead of height and axis, "from": [x, y, z], "to": [x, y, z],
// in the node's space as the model file has it (right-handed: z is mirrored as the loader
// mirrors the node), for a shape that does not sit centred on its node (a shin running into the
// foot). Throws std::runtime_error naming the object for a description it cannot read.
ClothCollider& AddClothCollider(SceneObject& object, const nlohmann::json& description);

}  // namespace engine
