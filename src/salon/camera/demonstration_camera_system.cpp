// The catwalk camera's chain of paths and the floor marker under the walker.
#include "salon/camera/demonstration_camera_system.h"

#include <algorithm>

#include "character/character.h"
#include "engine/animation/tweens.h"
#include "engine/engine.h"

namespace {
using engine::Ref;
using engine::SceneObject;

// Gives null both for an index outside the list and for an entry whose object is gone, so callers
// need one check and may pass -1.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].TryGet();
}
}  // namespace

// The place is split over two objects: the angles go to the camera, the position to its anchor.
// Without a first point neither is touched.
void DemonstrationCameraSystem::ResetPos() {
  if (camPaths.empty()) return;
  SceneObject* first = camPaths.front().point1.TryGet();
  if (!first) return;
  if (SceneObject* c = cam.TryGet()) c->GetTransform().SetLocalEulerAngles(first->GetTransform().LocalEulerAngles());
  if (SceneObject* anchor = camPos.TryGet()) anchor->GetTransform().SetPosition(first->GetTransform().Position());
}

// A chain starting over replaces the one running, so two chains never drive the anchor at once.
void DemonstrationCameraSystem::StartDemonstration(int i) {
  // This is also how a chain ends: each path asks for i + 1, so with three paths the call for 3
  // returns here. The test precedes the stop, so a bad index leaves a running chain alone.
  if (i < 0 || i >= static_cast<int>(camPaths.size())) return;
  // A moving path is driven by the routine and a held one by the delayed call, so both must be
  // cancelled.
  StopRoutine(iMove1);
  iMove1 = {};
  tDelayCall.Kill();
  const CamPath& path = camPaths[static_cast<std::size_t>(i)];
  SceneObject* from = path.point1.TryGet();
  // A path without point1 ends the chain, since the next path is scheduled only further down.
  if (!from) return;
  if (SceneObject* c = cam.TryGet()) c->GetTransform().SetLocalEulerAngles(from->GetTransform().LocalEulerAngles());
  if (SceneObject* anchor = camPos.TryGet()) anchor->GetTransform().SetPosition(from->GetTransform().Position());
  if (path.camMove) {
    iMove1 = StartRoutine(PathMove(path.point2, path.moveTime, i + 1));
  } else {
    tDelayCall = engine::DelayedCall(*this, path.moveTime, [this, i] { StartDemonstration(i + 1); }).SetRealTime();
  }
}

// Moves the anchor in a straight line at even speed. The target's position is read again each
// frame, so a target that moves is still met. With moveTime 2 and t at 0.5, the anchor is a
// quarter of the way.
engine::Routine DemonstrationCameraSystem::PathMove(Ref<SceneObject> target, float moveTime, int next) {
  // Puts the rest off to a later frame, after StartDemonstration has stored this routine's id in
  // iMove1. Otherwise a very short path could clear the id before it was stored.
  co_await engine::NextFrame{};
  SceneObject* anchor = camPos.TryGet();
  if (!anchor || !target) co_return;
  const glm::vec3 start = anchor->GetTransform().Position();
  for (float t = 0; t < moveTime;) {
    // Either object can go away during the wait. Returning here also ends the chain, as the next
    // path is never started.
    if (!target || !camPos) co_return;
    const float share = std::clamp(t / moveTime, 0.f, 1.f);
    camPos->GetTransform().SetPosition(start + (target->GetTransform().Position() - start) * share);
    t += engine::Time().Delta();
    co_await engine::NextFrame{};
  }
  if (!target || !camPos) co_return;
  // The loop stops before writing a full share, so this step lands exactly on the target. With a
  // moveTime of 0 the loop is skipped and this is the whole move.
  camPos->GetTransform().SetPosition(target->GetTransform().Position());
  // Cleared first because StartDemonstration stops whatever iMove1 names, which would be this very
  // routine while it is still running.
  iMove1 = {};
  StartDemonstration(next);
}

void DemonstrationCameraSystem::StopDemonstration() {
  StopRoutine(iMove1);
  StopRoutine(iShadowMove);
  iMove1 = iShadowMove = {};
  tDelayCall.Kill();
}

void DemonstrationCameraSystem::HoldReveal() {
  // Must come first, or a running move would write the anchor again on its next frame. It ends the
  // marker's following as well.
  StopDemonstration();
  SceneObject* at = revealPath.point1.TryGet();
  if (!at) return;
  if (SceneObject* c = cam.TryGet()) c->GetTransform().SetLocalEulerAngles(at->GetTransform().LocalEulerAngles());
  if (SceneObject* anchor = camPos.TryGet()) anchor->GetTransform().SetPosition(at->GetTransform().Position());
}

void DemonstrationCameraSystem::OnDisabled() {
  try {
    ResetPos();
  } catch (...) {
    // The camera may be torn down before this system; its rest place no longer matters then.
  }
}

// The marker goes to its rest spot when switched off as well as on. Without a rest spot it keeps
// its place.
void DemonstrationCameraSystem::ToggleShadow(int index, bool active) {
  SceneObject* marker = At(shadows, index);
  if (!marker) return;
  marker->SetActive(active);
  if (SceneObject* rest = At(shadowPos, index)) marker->GetTransform().SetPosition(rest->GetTransform().Position());
}

// ShadowFollow reads the selection every frame, so a change here takes effect during a walk. An
// index outside the list clears the selection, which ends the following.
void DemonstrationCameraSystem::SelectShadow(int index) { currentShadow = Ref<SceneObject>(At(shadows, index)); }

// Picks the object that gives the marker its height. Index -1 means the selected marker's own rest
// spot, so a selected shadows[2] uses shadowPos[2]; other indices look in shadowMap.
void DemonstrationCameraSystem::ShadowMove(Character& character, int index) {
  ShadowStop();
  if (index == -1) {
    // The test of currentShadow keeps an empty selection from matching an empty list entry.
    const auto found = std::find_if(shadows.begin(), shadows.end(), [&](const Ref<SceneObject>& s) { return currentShadow && s == currentShadow.TryGet(); });
    currentTargetPosY = Ref<SceneObject>(found == shadows.end() ? nullptr : At(shadowPos, static_cast<int>(found - shadows.begin())));
  } else {
    currentTargetPosY = Ref<SceneObject>(At(shadowMap, index));
  }
  if (!currentShadow || !currentTargetPosY) return;
  iShadowMove = StartRoutine(ShadowFollow(Ref<Character>(character), currentTargetPosY));
}

engine::Routine DemonstrationCameraSystem::ShadowFollow(Ref<Character> character, Ref<SceneObject> reference) {
  while (Character* walker = character.TryGet()) {
    SceneObject* marker = currentShadow.TryGet();
    if (!marker || !reference) co_return;
    const glm::vec3 at = walker->Owner().GetTransform().Position();
    // Only x and z come from the walker. The height stays with the reference, so the marker does
    // not rise and fall with the body.
    marker->GetTransform().SetPosition({at.x, reference->GetTransform().Position().y, at.z});
    co_await engine::NextFrame{};
  }
}

void DemonstrationCameraSystem::ShadowStop() {
  StopRoutine(iShadowMove);
  iShadowMove = {};
}

void DemonstrationCameraSystem::SkipCatwalkDisableShadow() {
  // The last marker is left as it is: with four entries, 0 to 2 are switched off. Writing i + 1 <
  // size() instead of i < size() - 1 avoids unsigned wrap-around on an empty list.
  for (std::size_t i = 0; i + 1 < shadows.size(); ++i)
    if (SceneObject* marker = shadows[i].TryGet()) marker->SetActive(false);
}
