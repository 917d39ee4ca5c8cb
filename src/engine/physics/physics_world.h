#pragma once
// Inside the physics: the Bullet world of the current engine, its bodies and colliders, the fixed
// step, the trigger contacts and the interpolation of bodies between steps. Made by the first
// collider or body enabled under an engine; held by the engine's systems and by every collider
// and body, so it outlives them all. Main thread.
//
// A step: bodies take what was set on them (teleports, moves, shape changes), the world advances
// 0.02 s, bodies write their new pose to their objects, scenery follows its transforms, and the
// triggers report what began or ended to overlap. After the frame's last step (the interpolation
// phase) bodies show their blended pose.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"

class btCollisionObject;
class btCollisionWorld;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Engine;
class RigidBody;

namespace detail {

class PhysicsWorld {
 public:
  static std::shared_ptr<PhysicsWorld> ForCurrentEngine();
  // The world of the current engine, or null when nothing has made one.
  static std::shared_ptr<PhysicsWorld> Existing();
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  btDiscreteDynamicsWorld& Bullet() { return *world_; }
  void AddBody(RigidBody& body);
  void RemoveBody(RigidBody& body);
  // Enabled colliders, each made again when what it is made from changed.
  void Enlist(Collider& collider);
  void Delist(Collider& collider);
  void RefreshChanged();
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  // Reports an exit for every contact of `collider`, and forgets them.
  void DropContacts(const Collider& collider);
  // Puts moved scenery where its transform is.
  void SyncScenery();
  // The collider that `object` (and, for a body's shape, its child `child`) stands for.
  static Collider* ColliderOf(const btCollisionObject& object, int child);

  void Step();
  void Interpolate();

 private:
  struct Contact {
    Ref<Collider> a, b;
    const Collider* pa = nullptr;  // a and b as they were, to find the pair while they go
    const Collider* pb = nullptr;
    std::uint64_t seen = 0;
    bool toldA = false, toldB = false;  // the enter reached that side: so must the exit
  };
  struct Report {
    Ref<Collider> a, b;
    bool enter;
    bool toldA = false, toldB = false;  // an exit: the sides to tell
  };
  void FindContacts();
  void Deliver(const std::vector<Report>& reports);

  Engine* engine_ = nullptr;
  struct Parts;
  std::unique_ptr<Parts> parts_;
  btDiscreteDynamicsWorld* world_ = nullptr;
  std::vector<RigidBody*> bodies_;
  std::vector<Collider*> colliders_;  // scenery and triggers, each with its own object
  std::vector<Collider*> enabled_;
  std::vector<double> description_;  // scratch
  std::vector<Contact> contacts_;
  std::uint64_t step_ = 0;
};

}  // namespace detail
}  // namespace engine
