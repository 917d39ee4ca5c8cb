/*
 * Steps a Bullet world from two engine systems: Step in the fixed phase and Interpolate once the
 * frame's steps are done. Both first refresh colliders whose description changed, since the passes
 * after that read the objects and shapes a refresh replaces. The lists hold plain pointers, so
 * whatever is added must be removed before it is destroyed.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine::detail {
namespace {
// Weak, so that this static does not keep a world alive after its engine and components have let
// go.
std::weak_ptr<PhysicsWorld> current;  // one engine runs at a time
constexpr float kGravity = -9.81f;
}  // namespace

// Order matters: each member takes the addresses of earlier ones, and destruction runs backwards,
// so the world goes before what it points to.
struct PhysicsWorld::Parts {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : parts_(std::make_unique<Parts>()), world_(&parts_->world) {
  world_->setGravity(btVector3(0, kGravity, 0));
}

PhysicsWorld::~PhysicsWorld() = default;

std::shared_ptr<PhysicsWorld> PhysicsWorld::Existing() {
  std::shared_ptr<PhysicsWorld> world = current.lock();
  // A collider or body can keep the world of an earlier engine alive, so the engine is compared
  // too.
  return world && world->engine_ == Engine::TryGet() ? world : nullptr;
}

std::shared_ptr<PhysicsWorld> PhysicsWorld::ForCurrentEngine() {
  Engine& engine = Engine::Get();
  if (std::shared_ptr<PhysicsWorld> world = Existing()) return world;
  auto world = std::make_shared<PhysicsWorld>();
  world->engine_ = &engine;
  // The lambdas share ownership: the world lives at least as long as the engine keeps its systems.
  engine.AddSystem(Phase::FixedStep, [world] { world->Step(); });
  engine.AddSystem(Phase::Interpolation, [world] { world->Interpolate(); });
  current = world;
  return world;
}

void PhysicsWorld::AddBody(RigidBody& body) {
  if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void PhysicsWorld::RemoveBody(RigidBody& body) { std::erase(bodies_, &body); }

void PhysicsWorld::Enlist(Collider& collider) {
  if (std::find(enabled_.begin(), enabled_.end(), &collider) == enabled_.end()) enabled_.push_back(&collider);
}

void PhysicsWorld::Delist(Collider& collider) { std::erase(enabled_, &collider); }

void PhysicsWorld::RefreshChanged() {
  // Compared in place, without allocating, in the common case that nothing changed.
  for (std::size_t i = 0; i < enabled_.size(); ++i) {
    enabled_[i]->Description(description_);
    if (description_ == enabled_[i]->built_) continue;
    const std::vector<Collider*> enabled = enabled_;  // a refresh may report exits
    for (Collider* c : enabled) {
      // An exit handler may have disabled or destroyed `c`, so the copied pointer is looked up
      // before it is followed.
      if (std::find(enabled_.begin(), enabled_.end(), c) == enabled_.end()) continue;
      c->Description(description_);
      if (description_ == c->built_) continue;
      c->Leave(true);
      c->Join();
    }
    // The pass over the copy has covered the whole list, which may have changed under `i`.
    return;
  }
}

void PhysicsWorld::AddCollider(Collider& collider) {
  btCollisionObject& object = *collider.object_;
  const Transform& t = collider.GetTransform();
  object.setWorldTransform(ToBt(t.TransformPoint(collider.center), t.Rotation()));
  collider.placedAt_ = t.WorldVersion();
  const bool trigger = collider.isTrigger;
  const int group = trigger ? btBroadphaseProxy::SensorTrigger : btBroadphaseProxy::StaticFilter;
  // Bullet pairs two objects only if each one's mask holds the other's group. Triggers thus pair
  // with dynamic bodies alone, and solid scenery never with scenery.
  const int mask = trigger ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
  world_->addCollisionObject(&object, group, mask);
  colliders_.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  world_->removeCollisionObject(collider.object_.get());
  std::erase(colliders_, &collider);
}

void PhysicsWorld::SyncScenery() {
  for (Collider* c : colliders_) {
    const Transform& t = c->GetTransform();
    if (t.WorldVersion() == c->placedAt_) continue;  // unmoved since it was placed
    c->placedAt_ = t.WorldVersion();
    const btTransform now = ToBt(t.TransformPoint(c->center), t.Rotation());
    btCollisionObject& object = *c->object_;
    // The version can move while the pose comes out the same; the box is then left alone.
    if (now == object.getWorldTransform()) continue;
    object.setWorldTransform(now);
    world_->updateSingleAabb(&object);
  }
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject& object, int child) {
  if (object.getUserIndex() == kOwnerCollider) return static_cast<Collider*>(object.getUserPointer());
  if (object.getUserIndex() != kOwnerBody) return nullptr;
  const auto* compound = static_cast<const btCompoundShape*>(object.getCollisionShape());
  // Child shapes carry their collider as user pointer. With two children, an index of -1 or 2
  // gives null.
  if (child < 0 || child >= compound->getNumChildShapes()) return nullptr;
  return static_cast<Collider*>(compound->getChildShape(child)->getUserPointer());
}

void PhysicsWorld::Step() {
  ++step_;
  RefreshChanged();
  for (RigidBody* b : bodies_) b->BeforeStep();
  SyncScenery();
  // With 0 substeps Bullet advances the whole interval in one step and does no interpolation of
  // its own.
  world_->stepSimulation(static_cast<btScalar>(Clock::kFixedStep), 0);
  for (RigidBody* b : bodies_) b->AfterStep();
  SyncScenery();  // triggers carried by bodies follow them
  FindContacts();
}

void PhysicsWorld::Interpolate() {
  RefreshChanged();
  const Clock& clock = engine_->GetClock();
  // With a step of 0.02, time 1.05 and fixed time 1.04 give 0.5, halfway between the last two
  // poses.
  const float blend = static_cast<float>(std::clamp((clock.Time() - clock.FixedTime()) / Clock::kFixedStep, 0.0, 1.0));
  // A transform set from outside is adopted and stays as set; showing the blend would overwrite
  // it.
  for (RigidBody* b : bodies_)
    if (!b->AdoptTransform()) b->Show(blend);
  SyncScenery();  // so that this frame's queries see scenery where it is
}

}  // namespace engine::detail
