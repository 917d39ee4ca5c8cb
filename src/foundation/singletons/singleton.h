#pragma once
// Singleton<T>: a scene singleton. The instance is found among the active objects of the loaded
// scenes and never created, so Instance() may be null. A later copy destroys its whole scene
// object; destroying either clears the record. Derived classes that override OnCreated or
// OnDestroyed call these first. Main thread only.

#include "engine/engine.h"

template <class T>
class Singleton : public engine::Component {
 public:
  bool keepAcrossScenes = false;

  static T* Instance() {
    if (T* t = record_.TryGet(); t && !t->IsDestroying()) return t;
    if (auto* e = engine::Engine::TryGet()) record_ = e->GetWorld().template FindFirst<T>(false);
    return record_.TryGet();
  }

  void OnCreated() override {
    T* self = static_cast<T*>(this);
    T* recorded = record_.TryGet();
    if (!recorded || recorded->IsDestroying()) {
      if (keepAcrossScenes) Owner().GetWorld().KeepAcrossScenes(Owner());
      record_ = self;
    } else if (recorded != self) {
      engine::Destroy(Owner());
    } else if (keepAcrossScenes) {
      Owner().GetWorld().KeepAcrossScenes(Owner());
    }
  }

  void OnDestroyed() override { record_.Reset(); }

 private:
  static inline engine::Ref<T> record_;
};
