/*
 * Turns each SwitchPose request into a short blend on one animator. SwitchPose puts the requested
 * clip in the pose2 slot of the shared override set and starts Blend, which raises fPose from 0 to
 * 1, then moves the clip to the pose1 slot and returns fPose to 0. The pose2 slot is then free for
 * the next request. Requests are ignored until the first frame has made the instance set.
 */
#include "character/character_animator_manager.h"

#include <string>

#include "engine/animation/skeletal/animator.h"
#include "engine/animation/skeletal/clip/clip.h"
#include "engine/animation/skeletal/graph/clip_overrides.h"
#include "engine/engine.h"
#include "engine/events/event_bus.h"

namespace {
bool Named(const engine::ClipOverrides::Pair& pair, const char* part) {
  return pair.first && pair.first->name.find(part) != std::string::npos;
}
}  // namespace

void CharacterAnimatorManager::OnCreated() {
  engine::Bus::Listen<GamePlayEvent>(this);
}

void CharacterAnimatorManager::OnDestroyed() {
  engine::Bus::Unlisten<GamePlayEvent>(this);
}

engine::Routine CharacterAnimatorManager::OnFirstFrame() {
  if (baseOverrideController) instanceOverrideController = engine::ClipOverrides::MakeFrom(*baseOverrideController);
  co_return;
}

void CharacterAnimatorManager::OnBusEvent(const GamePlayEvent& e) {
  if (e.EventType != GamePlayEventType::SwitchPose) return;
  if (auto* animator = dynamic_cast<engine::Animator*>(e.animator.TryGet()))
    SwitchPose(e.poseIndex, e.idleClipIndex, *animator);
}

void CharacterAnimatorManager::SwitchPose(int clipIndex, int idleClipIndex, engine::Animator& animator) {
  if (!instanceOverrideController) return;
  animator.SetController(instanceOverrideController);
  if (clipIndex < 0 || clipIndex >= static_cast<int>(animationClips.size())) return;
  std::vector<engine::ClipOverrides::Pair> pairs;
  instanceOverrideController->GetOverrides(pairs);
  const auto pose = animationClips[static_cast<std::size_t>(clipIndex)];
  bool found = false;
  // With an idle index of -1 the pose1 slot keeps the clip the last blend left there, so the
  // search ends at pose2. With 0 or more it goes on, as the pose1 pair may come later in the list.
  for (auto& pair : pairs) {
    if (Named(pair, "pose2_converted")) {
      pair.second = pose;
      found = true;
      if (idleClipIndex == -1) break;
    } else if (idleClipIndex >= 0 && Named(pair, "pose1_converted") &&
               idleClipIndex < static_cast<int>(idleClips.size())) {
      pair.second = idleClips[static_cast<std::size_t>(idleClipIndex)];
    }
  }
  if (!found) return;
  instanceOverrideController->ApplyOverrides(pairs);
  StartRoutine(Blend(engine::Ref<engine::Animator>(animator), pose));
}

engine::Routine CharacterAnimatorManager::Blend(engine::Ref<engine::Animator> animator,
                                                std::shared_ptr<const engine::Clip> pose) {
  // The weight grows by 3 a second, so the blend lasts a third of a second. The animator is looked
  // up again each frame because it may be destroyed during a wait.
  for (float t = 0; t < 1; t += engine::Time().Delta() * 3) {
    engine::Animator* a = animator.TryGet();
    if (!a) co_return;
    a->SetFloat("fPose", t);
    co_await engine::NextFrame{};
  }
  // The pairs are read afresh, since another request may have changed the shared set during the
  // waits.
  std::vector<engine::ClipOverrides::Pair> pairs;
  instanceOverrideController->GetOverrides(pairs);
  for (auto& pair : pairs)
    if (Named(pair, "pose1_converted")) {
      pair.second = pose;
      break;
    }
  instanceOverrideController->ApplyOverrides(pairs);
  if (engine::Animator* a = animator.TryGet()) a->SetFloat("fPose", 0);
}
