#pragma once
// DemonstrationCameraSystem: moves the catwalk camera along a chain of paths during each walk and
// keeps a floor marker under the walking contestant. Path moves advance by game time; a held path
// waits in real time. Main thread.

#include <vector>

#include "engine/animation/tween_handle.h"
#include "engine/scene/scene_object.h"

class Character;

class DemonstrationCameraSystem : public engine::Component {
 public:
  struct CamPath {
    bool camMove = false;  // move from point1 to point2, or hold at point1
    engine::Ref<engine::SceneObject> point1, point2;
    float moveTime = 1;
  };

  engine::Ref<engine::SceneObject> camPos;  // the anchor moved along the paths
  engine::Ref<engine::SceneObject> cam;     // the camera whose orientation each path sets
  std::vector<CamPath> camPaths;
  // The shot held while the winner is announced, outside the walk chain: point1 only.
  CamPath revealPath;
  std::vector<engine::Ref<engine::SceneObject>> shadows;    // floor markers by list position
  std::vector<engine::Ref<engine::SceneObject>> shadowPos;  // their rest spots
  std::vector<engine::Ref<engine::SceneObject>> shadowMap;  // height references while walking

  void ResetPos();
  void StartDemonstration(int i);
  void StopDemonstration();
  // Stops the chain and holds the camera on revealPath until the next chain starts; does nothing
  // but stop when revealPath has no point.
  void HoldReveal();
  void SkipCatwalkDisableShadow();
  void ToggleShadow(int index, bool active);
  void SelectShadow(int index);
  void ShadowMove(Character& character, int index);
  void ShadowStop();
  void OnDisabled() override;

 private:
  engine::Routine PathMove(engine::Ref<engine::SceneObject> target, float moveTime, int next);
  engine::Routine ShadowFollow(engine::Ref<Character> character, engine::Ref<engine::SceneObject> reference);
  engine::Ref<engine::SceneObject> currentShadow, currentTargetPosY;
  engine::RoutineId iMove1, iShadowMove;
  engine::TweenHandle tDelayCall;
};
