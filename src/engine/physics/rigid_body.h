#pragma once
// RigidBody: moves its object by the physics world, in fixed steps of 0.02 s. Its shape is made
// of the solid colliders on its object and below it, each placed as it stood against the body
// when the shape was built (again whenever one of them is enabled, disabled or changed). A body
// without a solid collider stays where it is. Its own fields are taken up at the next step.
//
// Dynamic bodies fall under gravity and are pushed by what they touch; `freeze` keeps chosen
// axes of motion and turning still. Kinematic bodies move only where they are told and push
// dynamic ones aside.
//
// Moving: SetVelocity (dynamic), MovePosition / MoveRotation (reached at the next step, swept
// against nothing, interpolated), Teleport (now, and the interpolation starts again there).
// Setting the object's transform directly is a teleport too; it is noticed at the next step or
// frame. Between steps the object shows the body's pose blended between the last two steps, so
// a walk never judders; Position() and Rotation() give the pose of the last step. Main thread.

#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
namespace detail {
class PhysicsWorld;
}

enum Freeze : unsigned {
  kFreezeNone = 0,
  kFreezePositionX = 1 << 0, kFreezePositionY = 1 << 1, kFreezePositionZ = 1 << 2,
  kFreezeRotationX = 1 << 3, kFreezeRotationY = 1 << 4, kFreezeRotationZ = 1 << 5,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

class RigidBody : public Component {
 public:
  float mass = 1;
  bool kinematic = false;
  bool useGravity = true;
  bool interpolate = true;
  unsigned freeze = kFreezeNone;
  float friction = 0.5f;

  RigidBody();
  ~RigidBody() override;

  glm::vec3 Velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 Position() const { return current_.position; }
  glm::quat Rotation() const { return current_.rotation; }
  void MovePosition(const glm::vec3& position) { movePosition_ = position; }
  void MoveRotation(const glm::quat& rotation) { moveRotation_ = rotation; }
  void Teleport(const glm::vec3& position);
  void Teleport(const glm::vec3& position, const glm::quat& rotation);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class detail::PhysicsWorld;
  friend class Collider;
  struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
  };
  void Build();
  void Release();
  void BeforeStep();
  void AfterStep();
  void Show(float blend);
  bool AdoptTransform();
  std::vector<double> Settings() const;

  std::shared_ptr<detail::PhysicsWorld> world_;
  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCompoundShape> shape_;
  Pose previous_, current_, written_;
  std::vector<double> built_;  // Settings() when the body was made
  std::optional<glm::vec3> movePosition_;
  std::optional<glm::quat> moveRotation_;
  glm::vec3 pendingVelocity_{0};
  bool dirty_ = true, live_ = false;  // live: enabled, in the world's list
};

}  // namespace engine
