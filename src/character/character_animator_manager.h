#pragma once
// CharacterAnimatorManager: swaps pose clips into the characters' animators on request, so that a
// character blends from one pose to any of eighteen others with only two pose states in its graph
// (clips named "...pose1_converted" and "...pose2_converted"). One override set, made at the first
// frame over the base set, is shared by every animator it is given to. Listens to GamePlayEvent
// from creation to destruction and acts on SwitchPose only. Main thread.

#include <memory>
#include <vector>

#include "engine/time/routine.h"
#include "engine/scene/component.h"
#include "events/game_play_event.h"

namespace engine {
class Animator;
class Clip;
class ClipOverrides;
}  // namespace engine

class CharacterAnimatorManager : public engine::Component {
 public:
  std::shared_ptr<engine::ClipOverrides> baseOverrideController;
  std::shared_ptr<engine::ClipOverrides> instanceOverrideController;
  std::vector<std::shared_ptr<const engine::Clip>> animationClips;  // by pose id
  std::vector<std::shared_ptr<const engine::Clip>> idleClips;       // by idle variant

  void SwitchPose(int clipIndex, int idleClipIndex, engine::Animator& animator);

  void OnCreated() override;
  void OnDestroyed() override;
  engine::Routine OnFirstFrame() override;
  void OnBusEvent(const GamePlayEvent& e);

 private:
  engine::Routine Blend(engine::Ref<engine::Animator> animator, std::shared_ptr<const engine::Clip> pose);
};
