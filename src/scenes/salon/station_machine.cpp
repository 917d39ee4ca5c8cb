#include "scenes/salon/station_machine.h"

#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "salon/stations/operating_room.h"

namespace scenes {
namespace {

// In the model's space, as BodyMachine.model draws it. The model stands turned to face out, so
// the hinge is on the station's -x side, and the door's open turn swings it out round the cabin.
constexpr glm::vec3 kHinge{0.65f, 0, 0};
constexpr float kRingTravel = 1.85f;  // from above the head to the knees
// A box over the shut door, in the hinge's space.
constexpr glm::vec3 kDoorBoxCentre{-0.65f, 1.4f, -0.5f}, kDoorBoxSize{1.2f, 2.7f, 0.2f};
constexpr glm::vec3 kSparkleAt{0, 2.1f, -0.8f};

engine::SceneObject& Part(engine::SceneObject& furniture, const char* name) {
  engine::SceneObject* part = furniture.FindNamed(name);
  if (!part) throw std::runtime_error(std::string("the body machine model has no part ") + name);
  return *part;
}

engine::ParticleSystem& Sparkle(engine::SceneObject& furniture) {
  engine::SceneObject& o = engine::CreateObject("sparkle", &furniture);
  o.GetTransform().SetLocalPosition(kSparkleAt);
  auto& p = o.AddComponent<engine::ParticleSystem>();
  p.rate = 26;
  p.lifetime = 1.1f;
  p.lifetimeSpread = 0.3f;
  p.velocity = {0, 0.35f, 0.25f};
  p.velocitySpread = 0.9f;
  p.gravity = {0, -0.45f, 0};
  p.startSize = 0.09f;
  p.endSize = 0.015f;
  p.startColor = {1, 0.86f, 0.35f, 1};
  p.endColor = {1, 0.45f, 0.75f, 0};
  p.emitting = false;
  return p;
}

}  // namespace

OperatingRoom& RigBodyMachine(engine::SceneObject& furniture) {
  engine::SceneObject& door = Part(furniture, "Door");
  engine::SceneObject& hinge = engine::CreateObject("doorHinge", door.Parent());
  hinge.GetTransform().SetLocalPosition(kHinge);
  door.SetParent(&hinge, true);
  auto& doorBox = engine::CreateObject("doorSolid", &hinge).AddComponent<engine::BoxCollider>();
  doorBox.center = kDoorBoxCentre;
  doorBox.size = kDoorBoxSize;
  hinge.GetTransform().SetLocalEulerAngles(OperatingRoom::kDoorOpen);

  engine::SceneObject& peg = Part(furniture, "Peg");
  engine::SceneObject& top = engine::CreateObject("topPos", peg.Parent());
  top.GetTransform().SetLocalPosition(peg.GetTransform().LocalPosition());
  engine::SceneObject& bottom = engine::CreateObject("bottomPos", peg.Parent());
  bottom.GetTransform().SetLocalPosition(peg.GetTransform().LocalPosition() - glm::vec3(0, kRingTravel, 0));

  auto& room = furniture.AddComponent<OperatingRoom>();
  room.door = &hinge;
  room.peg = &peg;
  room.topPos = &top;
  room.bottomPos = &bottom;
  for (const char* lamp : {"LampIdle", "LampBusy", "LampOpen"}) {
    engine::SceneObject& o = Part(furniture, lamp);
    o.SetActive(room.ledObj.empty());
    room.ledObj.push_back(&o);
  }
  room.particleSystem = &Sparkle(furniture);
  return room;
}

}  // namespace scenes
