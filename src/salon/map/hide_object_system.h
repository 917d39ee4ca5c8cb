#pragma once
// HideObjectSystem and its trigger zones (ColliderCheck): the scenery of each zone is shown or
// hidden by whether the player stands inside it. Main thread.

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

class HideObjectSystem;

class ColliderCheck : public engine::Component, public engine::TriggerListener {
 public:
  bool triggerExit = false;  // set: shown while the player is inside; else while outside
  std::vector<engine::Ref<engine::SceneObject>> objs;

  const std::vector<engine::Ref<engine::SceneObject>>& gObjs() const { return objs; }
  bool show() const { return triggerExit ? triggerCount > 0 : triggerCount == 0; }
  void SetSystem(HideObjectSystem& owner) { hideMeshSystem = &owner; }
  void ResetColliderCheck() { triggerCount = 0; }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Ref<HideObjectSystem> hideMeshSystem;
  int triggerCount = 0;
};

class HideObjectSystem : public engine::Component {
 public:
  std::vector<engine::Ref<ColliderCheck>> colliders;

  engine::Routine OnFirstFrame() override;
  void CheckObj();
  void ResetObj() {}

 private:
  std::vector<engine::Ref<engine::SceneObject>> Objs, activeObj;
};
