// The physics world's trigger contacts: found after each step, reported as they begin and end.
#include <algorithm>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine::detail {
namespace {

// Every collider that touches or overlaps `self`. A trigger without a body reports only what a
// body carries, so scenery it stands in is not even tested.
struct Overlaps : btCollisionWorld::ContactResultCallback {
  Overlaps(const btCollisionObject& s, bool bodiesOnly) : self(&s), bodiesOnly(bodiesOnly) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (other == self) return false;
    if (bodiesOnly && other->getUserIndex() == kOwnerCollider) {
      const auto* c = static_cast<const Collider*>(other->getUserPointer());
      if (c && !c->AttachedBody()) return false;
    }
    return true;
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                           const btCollisionObjectWrapper* b, int, int indexB) override {
    if (point.getDistance() > 0) return 0;
    const bool aIsSelf = a->getCollisionObject() == self;
    const btCollisionObjectWrapper* other = aIsSelf ? b : a;
    Collider* c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
    if (!c) c = PhysicsWorld::ColliderOf(*other->getCollisionObject(), aIsSelf ? indexB : indexA);
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
  const btCollisionObject* self;
  bool bodiesOnly;
  std::vector<Collider*> found;
};

// Tells the listeners of `self`'s object, and of its body's object, about `other`.
void Tell(Collider& self, Collider& other, bool enter) {
  std::vector<Ref<Component>> listeners;
  auto gather = [&](const SceneObject& o) {
    for (const auto& c : o.Components())
      if (dynamic_cast<TriggerListener*>(c.get())) listeners.emplace_back(c.get());
  };
  gather(self.Owner());
  if (const RigidBody* body = self.AttachedBody(); body && &body->Owner() != &self.Owner()) gather(body->Owner());
  const Ref<Collider> to(other);
  for (const Ref<Component>& l : listeners) {
    Component* c = l.TryGet();
    Collider* o = to.TryGet();
    if (!c || !o) continue;
    auto* listener = dynamic_cast<TriggerListener*>(c);
    if (enter) Guarded(*c, "OnTriggerEnter", [&] { listener->OnTriggerEnter(*o); });
    else Guarded(*c, "OnTriggerExit", [&] { listener->OnTriggerExit(*o); });
  }
}

}  // namespace

void PhysicsWorld::FindContacts() {
  std::vector<Report> reports;
  const std::vector<Collider*> triggers = colliders_;
  for (Collider* trigger : triggers) {
    if (!trigger->isTrigger) continue;
    Overlaps overlaps(*trigger->object_, !trigger->body_);
    world_->contactTest(trigger->object_.get(), overlaps);
    for (Collider* other : overlaps.found) {
      if (other == trigger || (!trigger->body_ && !other->body_) || trigger->body_ == other->body_) continue;
      const Collider* pa = std::min<const Collider*>(trigger, other);
      const Collider* pb = std::max<const Collider*>(trigger, other);
      auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.pa == pa && c.pb == pb; });
      if (it != contacts_.end()) {
        it->seen = step_;
        continue;
      }
      contacts_.push_back({Ref<Collider>(const_cast<Collider*>(pa)), Ref<Collider>(const_cast<Collider*>(pb)), pa, pb, step_});
      reports.push_back({contacts_.back().a, contacts_.back().b, true});
    }
  }
  for (const Contact& c : contacts_)
    if (c.seen != step_) reports.push_back({c.a, c.b, false, c.toldA, c.toldB});
  std::erase_if(contacts_, [&](const Contact& c) { return c.seen != step_; });
  Deliver(reports);
}

void PhysicsWorld::DropContacts(const Collider& collider) {
  std::vector<Report> reports;
  for (const Contact& c : contacts_)
    if (c.pa == &collider || c.pb == &collider) reports.push_back({c.a, c.b, false, c.toldA, c.toldB});
  std::erase_if(contacts_, [&](const Contact& c) { return c.pa == &collider || c.pb == &collider; });
  Deliver(reports);
}

// An enter is told side by side while its contact lasts; a listener may end it meanwhile, and
// then the exit goes to the sides that heard the enter, and the enter no further.
void PhysicsWorld::Deliver(const std::vector<Report>& reports) {
  for (const Report& r : reports) {
    for (int side = 0; side < 2; ++side) {
      Collider* a = (side == 0 ? r.a : r.b).TryGet();
      Collider* b = (side == 0 ? r.b : r.a).TryGet();
      if (!a || !b) continue;
      if (r.enter) {
        auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.a == r.a && c.b == r.b; });
        if (it == contacts_.end()) break;
        (side == 0 ? it->toldA : it->toldB) = true;
      } else if (!(side == 0 ? r.toldA : r.toldB)) {
        continue;
      }
      Tell(*a, *b, r.enter);
    }
  }
}

}  // namespace engine::detail
