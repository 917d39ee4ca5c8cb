#pragma once
// Colliders: shapes that bodies rest on, rays hit and triggers report. A collider sits at its
// object's placement, moved by `center` (in the object's local space) and scaled by the object's
// scale. A change of its fields or of the scale is taken up at the next fixed step or frame;
// Refresh takes it up now. A reshaped collider keeps its trigger contacts: those it no longer
// overlaps end at the next step, so a shape refitted while it stands in a zone does not leave it.
//
// A collider under a RigidBody (on its own object or an ancestor's) moves with that body: a solid
// one is part of the body's shape, a trigger follows it. Any other collider is fixed scenery; it
// may still be moved through its transform, and follows at the next fixed step.
//
// A trigger pushes nothing back; it reports OnTriggerEnter / OnTriggerExit (TriggerListener) for
// every collider it overlaps, when at least one of the two belongs to a body. Every enter is
// matched by one exit: when the two part, and at once when either is disabled, deactivated or
// destroyed. Main thread.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Mesh;
class RigidBody;
namespace detail {
class PhysicsWorld;
}

class Collider : public Component {
 public:
  glm::vec3 center{0};
  bool isTrigger = false;

  Collider();
  ~Collider() override;

  // Rebuilds the shape from the fields and the object's scale now.
  void Refresh();
  // The body this collider moves with, or null for scenery.
  RigidBody* AttachedBody() const { return body_; }

  void OnEnabled() override;
  void OnDisabled() override;

  // The shape at `scale`, centred on the collider's origin; null when it has nothing to hold.
  virtual std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const = 0;
  // Appends every field the shape is made from.
  virtual void Describe(std::vector<double>& out) const = 0;

 protected:
  void Join();
  // Leaves the world; reports the exits of its contacts unless it is only being reshaped (and
  // joins again at once).
  void Leave(bool reshaping = false);
  // Every field the shape is made from, scale included, into `out` (cleared first).
  void Description(std::vector<double>& out) const;
  std::shared_ptr<detail::PhysicsWorld> world_;

 private:
  friend class detail::PhysicsWorld;
  friend class RigidBody;

  RigidBody* body_ = nullptr;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // scenery and triggers: the world's own object
  std::vector<double> built_;  // Description() when the shape was made
  std::uint32_t placedAt_ = 0;  // its transform's WorldVersion() when last placed in the physics world
  bool joined_ = false;
};

class BoxCollider : public Collider {
 public:
  void Describe(std::vector<double>& out) const override;
  glm::vec3 size{1};
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
};

class SphereCollider : public Collider {
 public:
  void Describe(std::vector<double>& out) const override;
  float radius = 0.5f;
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
};

// Upright by default: `height` is end to end, caps included, along `axis` (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider {
 public:
  void Describe(std::vector<double>& out) const override;
  float radius = 0.5f;
  float height = 2;
  int axis = 1;
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
};

// The triangles of `mesh`, or of the MeshRenderer on the same object when `mesh` is empty at
// enable. Scenery only: under a body it stays scenery, out of the body's shape (logged).
class MeshCollider : public Collider {
 public:
  std::shared_ptr<Mesh> mesh;
  ~MeshCollider() override;
  void Describe(std::vector<double>& out) const override;
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;

 private:
  mutable std::shared_ptr<void> triangles_;  // what the shape reads its triangles from
};

// A component that wants its object's trigger reports (see Collider). `other` is the collider
// on the far side. Reports reach every listener of the collider's object, and of its body's
// object when that is another one; disabled listeners hear them too.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
