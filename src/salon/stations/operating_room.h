#pragma once
// OperatingRoom: the body machine's door animation. Closing swings the door shut, lowers the peg
// to its bottom marker and lights the busy lamp with the sparkle running; opening stops the
// sparkle, lights the opening lamp, raises the peg and swings the door open, then back to the
// idle lamp. Each sequence takes kSeconds of real time and runs its actions at fixed points.
//
// One sequence at a time: a new Close or Open first finishes the one still running, so every
// action handed to it runs exactly once, in order (a reset never strands a user at the machine).
// Missing references are skipped. Main thread.

#include <vector>

#include "engine/animation/tweens.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "salon/stations/tween_anim.h"

class OperatingRoom : public TweenAnim {
 public:
  static constexpr float kDoorSeconds = 1.f;
  static constexpr float kPegSeconds = 1.f;
  static constexpr float kSeconds = kDoorSeconds + kPegSeconds;
  static constexpr glm::vec3 kDoorClosed{0, 0, 0};
  static constexpr glm::vec3 kDoorOpen{0, -160, 0};
  enum Lamp { kIdle = 0, kBusy = 1, kOpening = 2 };

  engine::Ref<engine::SceneObject> door;  // turns about its own origin, the hinge
  engine::Ref<engine::SceneObject> peg;   // moves in world height between the markers
  engine::Ref<engine::SceneObject> topPos, bottomPos;
  std::vector<engine::Ref<engine::SceneObject>> ledObj;  // by Lamp
  engine::Ref<engine::ParticleSystem> particleSystem;     // runs while the door is shut

  void Close(Action firstAction, Action doorClose, Action lastAction) override;
  void Open(Action firstAction, Action doorOpen, Action lastAction) override;
  bool Running() const { return sequence_.IsActive(); }

 private:
  engine::TweenHandle DoorTo(glm::vec3 degrees);
  engine::TweenHandle PegTo(const engine::Ref<engine::SceneObject>& marker);
  void SetLamp(int lamp, bool on);
  void SetSparkle(bool on);
  engine::SequenceHandle Begin();

  engine::SequenceHandle sequence_;
};
