#pragma once
// RandomPos: a spawn slot on the salon map that holds at most one pick-up.

#include "engine/scene/scene_object.h"

class RandomPos : public engine::Component {
 public:
  bool HasObj() const { return obj_.TryGet() != nullptr; }
  void SetObj(engine::SceneObject& obj) { obj_ = &obj; }
  void RemoveObj() { obj_.Reset(); }

 private:
  engine::Ref<engine::SceneObject> obj_;
};
