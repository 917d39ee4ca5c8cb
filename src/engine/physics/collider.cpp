/*
 * Turns a collider's fields and its object's scale into a Bullet shape and places that shape in
 * the physics world. Join makes the shape, then either lets the owning body rebuild itself or
 * wraps the shape in a collision object of its own, for scenery and triggers. Leave undoes
 * whichever was done, and joined_ keeps the two paired, so a repeated call of either does nothing.
 * Refresh is a Leave followed by a Join.
 */
#include "engine/physics/collider.h"

#include "engine/core/log.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() {
  Leave();
  if (world_) world_->Delist(*this);
}

void Collider::OnEnabled() {
  if (!world_) world_ = detail::PhysicsWorld::ForCurrentEngine();
  world_->Enlist(*this);
  Join();
}

void Collider::OnDisabled() {
  Leave();
  if (world_) world_->Delist(*this);
}

void Collider::Refresh() {
  if (!joined_) return;
  Leave(true);
  Join();
}

void Collider::Join() {
  if (joined_) return;
  if (!world_) world_ = detail::PhysicsWorld::ForCurrentEngine();
  Description(built_);
  shape_ = MakeShape(GetTransform().LossyScale());
  if (!shape_) {
    log::Warn("{}: the collider has no shape and is left out", DebugPath());
    return;
  }
  // The trigger code reads this pointer to get from a touched shape back to its collider.
  shape_->setUserPointer(this);
  RigidBody* body = Owner().GetComponentInParent<RigidBody>();
  body_ = body && body->live_ ? body : nullptr;
  joined_ = true;
  const bool mesh = dynamic_cast<const MeshCollider*>(this) != nullptr;
  if (body_ && mesh && !isTrigger) {
    log::Warn("{}: a mesh collider cannot be part of a body; it is scenery", DebugPath());
    // With body_ cleared, AttachedBody reports scenery and the code below gives the mesh an object
    // of its own.
    body_ = nullptr;
  }
  if (body_ && !isTrigger && !mesh) {
    body_->Build();
    return;
  }
  object_ = std::make_unique<btCollisionObject>();
  object_->setCollisionShape(shape_.get());
  object_->setUserPointer(this);
  object_->setUserIndex(detail::kOwnerCollider);
  if (isTrigger) object_->setCollisionFlags(object_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  world_->AddCollider(*this);
}

void Collider::Leave(bool reshaping) {
  if (!joined_) return;
  // This comes before body_ is cleared, because telling the exits reads AttachedBody to reach the
  // listeners on the body's object.
  if (!reshaping) world_->DropContacts(*this);
  joined_ = false;
  if (object_) {
    world_->RemoveCollider(*this);
    object_.reset();
  } else if (body_) {
    // joined_ is already false here, while shape_ is still alive for the body's old shape.
    body_->Build();  // before the shape it held goes
  }
  shape_.reset();
  body_ = nullptr;
}

void Collider::Description(std::vector<double>& out) const {
  const glm::vec3 s = GetTransform().LossyScale();
  out.assign({center.x, center.y, center.z, s.x, s.y, s.z, isTrigger ? 1. : 0.});
  Describe(out);
}

void BoxCollider::Describe(std::vector<double>& out) const { out.insert(out.end(), {size.x, size.y, size.z}); }
void SphereCollider::Describe(std::vector<double>& out) const { out.push_back(radius); }
void CapsuleCollider::Describe(std::vector<double>& out) const { out.insert(out.end(), {radius, height, double(axis)}); }

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const glm::vec3& scale) const {
  // Bullet takes half extents, and abs keeps them positive under a mirroring scale: size 1 at
  // scale -4 gives 2.
  return std::make_unique<btBoxShape>(detail::ToBt(glm::abs(size * scale) * 0.5f));
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(scale);
  // A sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 3, 2) gives
  // 1.5.
  return std::make_unique<btSphereShape>(radius * std::max({s.x, s.y, s.z}));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(scale);
  const int along = std::clamp(axis, 0, 2);
  const float across = along == 0 ? std::max(s.y, s.z) : along == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
  const float r = radius * across;
  // Bullet's capsule height leaves out the caps. With radius 0.5, height 2, axis 1 and scale (2,
  // 3, 1), r is 1 and middle is 6 - 2 = 4.
  const float middle = std::max(height * s[along] - 2 * r, 0.f);  // a short capsule is a sphere
  if (along == 0) return std::make_unique<btCapsuleShapeX>(r, middle);
  if (along == 2) return std::make_unique<btCapsuleShapeZ>(r, middle);
  return std::make_unique<btCapsuleShape>(r, middle);
}

}  // namespace engine
