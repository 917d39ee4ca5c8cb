#pragma once
// Physics tests: a fresh engine, and a few ready-made pieces of scenery and bodies.

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

// Writes what its object hears into a shared log: "Name+Other" on enter, "Name-Other" on exit.
class TriggerLog : public engine::Component, public engine::TriggerListener {
 public:
  explicit TriggerLog(std::vector<std::string>& log) : log_(&log) {}
  void OnTriggerEnter(engine::Collider& other) override { Write('+', other); }
  void OnTriggerExit(engine::Collider& other) override { Write('-', other); }

 private:
  void Write(char what, engine::Collider& other) { log_->push_back(Owner().Name() + what + other.Owner().Name()); }
  std::vector<std::string>* log_;
};

class PhysicsTest : public EngineTest {
 protected:
  // A fixed box of `size` centred at `at`.
  engine::BoxCollider& Box(const std::string& name, const glm::vec3& at, const glm::vec3& size, bool trigger = false) {
    engine::SceneObject& o = W().CreateObject(name);
    o.GetTransform().SetPosition(at);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }
  // The floor: its top at y = 0.
  engine::BoxCollider& Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
  // A dynamic ball of radius 0.5 at `at`.
  engine::RigidBody& Ball(const std::string& name, const glm::vec3& at) {
    engine::SceneObject& o = W().CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.AddComponent<engine::SphereCollider>();
    return o.AddComponent<engine::RigidBody>();
  }
};
