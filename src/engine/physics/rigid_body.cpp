/*
 * Carries a pose between the object's transform and a Bullet body. `previous_` and `current_` are
 * the poses that Show blends, and `written_` is what the transform read after the body last wrote
 * it, so any difference from it means somebody else moved the object. BeforeStep rebuilds if
 * needed, adopts such changes and applies queued moves; AfterStep takes the simulated pose back.
 * `body_` is null while no solid collider has joined, and the other methods allow for that.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>
#include <vector>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kMovedDistance = 1e-5f;  // a transform farther than this from the body's was moved
// The dot of two unit quaternions is the cosine of half the angle between them, so this is a turn
// of about 0.05 degrees.
constexpr float kTurnedDot = 1e-7f;

// Reads three neighbouring bits as x, y, z, so the Freeze flags must stay in that order. Freezing
// only position y (2) with first bit 1 gives (1, 0, 1).
btVector3 Factors(unsigned freeze, unsigned firstBit) {
  return {freeze & firstBit ? 0.f : 1.f, freeze & (firstBit << 1) ? 0.f : 1.f, freeze & (firstBit << 2) ? 0.f : 1.f};
}

}  // namespace

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() { Release(); }

void RigidBody::OnEnabled() {
  world_ = detail::PhysicsWorld::ForCurrentEngine();
  live_ = true;
  const Transform& t = GetTransform();
  // All three equal: nothing to blend yet, and nothing that looks like a move from outside.
  previous_ = current_ = written_ = {t.Position(), t.Rotation()};
  // Colliders below that were scenery until now move with this body.
  std::vector<Collider*> colliders;
  Owner().GetComponentsInChildren(colliders);
  // Colliders under a nested body fail the parent test and stay with that body.
  for (Collider* c : colliders)
    if (c->joined_ && c->body_ != this && c->Owner().GetComponentInParent<RigidBody>() == this) {
      c->Leave();
      c->Join();
    }
  Build();
  world_->AddBody(*this);
}

void RigidBody::OnDisabled() {
  // Cleared first, so that a Build reached while the colliders leave returns at once.
  live_ = false;
  std::vector<Collider*> colliders;
  Owner().GetComponentsInChildren(colliders, true);
  for (Collider* c : colliders)
    if (c->body_ == this) {
      c->Leave();
      c->Join();  // scenery while the body is off
    }
  // Read before Release, while the Bullet body still has it; the next Build starts from this
  // value.
  pendingVelocity_ = Velocity();
  Release();
  world_->RemoveBody(*this);
}

glm::vec3 RigidBody::Velocity() const { return body_ ? detail::ToGlm(body_->getLinearVelocity()) : pendingVelocity_; }

void RigidBody::SetVelocity(const glm::vec3& velocity) {
  pendingVelocity_ = velocity;
  if (body_) body_->setLinearVelocity(detail::ToBt(velocity));
}

void RigidBody::Teleport(const glm::vec3& position) { Teleport(position, current_.rotation); }

void RigidBody::Teleport(const glm::vec3& position, const glm::quat& rotation) {
  // A move still queued would carry the body away again at the next step.
  movePosition_.reset();
  moveRotation_.reset();
  Transform& t = GetTransform();
  t.SetPosition(position);
  t.SetRotation(rotation);
  previous_ = current_ = {position, rotation};
  // Read back rather than copied: the transform may return slightly different numbers, which would
  // later pass for a move from outside.
  written_ = {t.Position(), t.Rotation()};
  if (body_) {
    body_->setWorldTransform(detail::ToBt(position, rotation));
    // Bullet derives a kinematic body's velocity from the difference between these two transforms.
    // Equal, they make the jump push nothing.
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
    world_->Bullet().updateSingleAabb(body_.get());  // rays cast before the next step find it there
  }
}

// The body again, from the solid colliders that are now part of it. Keeps its pose and velocity.
void RigidBody::Build() {
  if (!live_) return;
  const glm::vec3 velocity = Velocity();
  Release();
  // Recorded before the early return below, so that a body without colliders is not rebuilt at
  // every step.
  built_ = Settings();
  dirty_ = false;
  shape_ = std::make_unique<btCompoundShape>();
  const Transform& t = GetTransform();
  const glm::quat toBody = glm::inverse(t.Rotation());
  std::vector<Collider*> colliders;
  Owner().GetComponentsInChildren(colliders);
  for (Collider* c : colliders) {
    // Colliders with an object of their own, such as triggers, are not part of the solid shape.
    if (!c->joined_ || c->body_ != this || c->object_) continue;
    const Transform& ct = c->GetTransform();
    // The world offset turned into the body's frame. For a body at (10, 0, 0) turned +90 degrees
    // about y, a centre at (10, 0, 2) lands at (-2, 0, 0).
    const glm::vec3 at = toBody * (ct.TransformPoint(c->center) - t.Position());
    // The compound only points at the collider's shape, which must outlive it.
    shape_->addChildShape(detail::ToBt(at, toBody * ct.Rotation()), c->shape_.get());
  }
  if (shape_->getNumChildShapes() == 0) return;  // nothing to hold it: it rests where it is
  // Bullet takes mass 0 as immovable, so a dynamic body gets a small minimum instead.
  const float m = kinematic ? 0.f : std::max(mass, 1e-4f);
  btVector3 inertia(0, 0, 0);
  if (m > 0) shape_->calculateLocalInertia(m, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(m, nullptr, shape_.get(), inertia);
  info.m_friction = friction;
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);
  body_->setUserIndex(detail::kOwnerBody);
  body_->setWorldTransform(detail::ToBt(current_.position, current_.rotation));
  body_->setInterpolationWorldTransform(body_->getWorldTransform());
  // Setting a velocity does not wake a sleeping body, so it never sleeps.
  body_->setActivationState(DISABLE_DEACTIVATION);
  int group = btBroadphaseProxy::DefaultFilter, mask = btBroadphaseProxy::AllFilter;
  if (kinematic) {
    body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    group = btBroadphaseProxy::KinematicFilter;
    mask = btBroadphaseProxy::AllFilter ^ (btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter);
  }
  // Must precede addRigidBody, which otherwise gives the body the world's gravity.
  if (!useGravity) body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body_->setLinearFactor(Factors(freeze, kFreezePositionX));
  body_->setAngularFactor(Factors(freeze, kFreezeRotationX));
  world_->Bullet().addRigidBody(body_.get(), group, mask);
  if (!useGravity) body_->setGravity(btVector3(0, 0, 0));
  if (!kinematic) body_->setLinearVelocity(detail::ToBt(velocity));
}

void RigidBody::Release() {
  // The world points at the body and the body at the shape, hence this order.
  if (body_ && world_) world_->Bullet().removeRigidBody(body_.get());
  body_.reset();
  shape_.reset();
}

// A transform set from outside since the body last wrote it is a teleport (position and turn
// apart, so that turning an object in place leaves its position to the body).
bool RigidBody::AdoptTransform() {
  const Transform& t = GetTransform();
  const glm::vec3 p = t.Position();
  const glm::quat r = t.Rotation();
  const bool moved = glm::length(p - written_.position) > kMovedDistance;
  // The absolute value is needed because q and -q are the same rotation.
  const bool turned = 1 - std::abs(glm::dot(r, written_.rotation)) > kTurnedDot;
  if (!moved && !turned) return false;
  if (moved) previous_.position = current_.position = p;
  if (turned) previous_.rotation = current_.rotation = r;
  written_ = {p, r};
  if (body_) {
    body_->setWorldTransform(detail::ToBt(current_.position, current_.rotation));
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
    world_->Bullet().updateSingleAabb(body_.get());  // rays cast before the next step find it there
  }
  return true;
}

std::vector<double> RigidBody::Settings() const {
  // `interpolate` is absent because Show reads it each time; a change needs no rebuild.
  return {mass, kinematic ? 1. : 0., useGravity ? 1. : 0., double(freeze), friction};
}

void RigidBody::BeforeStep() {
  if (dirty_ || Settings() != built_) Build();
  AdoptTransform();
  // After adopting, so that blending starts at the adopted pose; before the queued moves, so that
  // they are blended.
  previous_ = current_;
  if (!movePosition_ && !moveRotation_) return;
  if (movePosition_) current_.position = *movePosition_;
  if (moveRotation_) current_.rotation = glm::normalize(*moveRotation_);
  movePosition_.reset();
  moveRotation_.reset();
  // The interpolation transform stays behind on purpose: from the gap Bullet gives a kinematic
  // body the velocity with which it pushes others.
  if (body_) body_->setWorldTransform(detail::ToBt(current_.position, current_.rotation));
}

void RigidBody::AfterStep() {
  if (body_) {
    const btTransform& w = body_->getWorldTransform();
    current_ = {detail::ToGlm(w.getOrigin()), glm::normalize(detail::ToGlm(w.getRotation()))};
  }
  // The full pose, so that triggers carried by the body are synced to where the step ended.
  Show(1);
}

// The object at `blend` of the way from the last step's pose to this one's.
void RigidBody::Show(float blend) {
  Transform& t = GetTransform();
  const float b = interpolate ? blend : 1.f;
  t.SetPosition(glm::mix(previous_.position, current_.position, b));
  t.SetRotation(glm::slerp(previous_.rotation, current_.rotation, b));
  written_ = {t.Position(), t.Rotation()};
}

}  // namespace engine
