#pragma once
// SingletonComponent<T>: the service layer's scene singleton. Instance() looks among all objects,
// inactive ones too, and makes a new scene object named after T when there is none, so it is
// never null. A copy with another identity destroys its own scene object. Overrides of
// OnCreated / OnDestroyed call these first. Main thread only.

#include "engine/core/type_name.h"
#include "engine/engine.h"

namespace Kestal::Core {

template <class T>
class SingletonComponent : public engine::Component {
 public:
  bool keepAcrossScenes = false;

  static T& Instance() {
    if (T* t = Live()) return *t;
    engine::World& world = engine::Engine::Get().GetWorld();
    if (T* found = world.template FindFirst<T>(true)) {
      record_ = found;
      return *found;
    }
    auto& object = world.CreateObject(std::string(engine::TypeName<T>()));
    T& made = object.template AddComponent<T>();
    record_ = &made;
    return made;
  }
  // The instance if one is recorded or exists; never creates.
  static T* TryInstance() {
    if (T* t = Live()) return t;
    if (auto* e = engine::Engine::TryGet()) record_ = e->GetWorld().template FindFirst<T>(true);
    return Live();
  }

  void OnCreated() override {
    T* self = static_cast<T*>(this);
    T* recorded = Live();
    if (!recorded) {
      record_ = self;
    } else if (recorded != self) {
      engine::Destroy(Owner());
      return;
    }
    if (keepAcrossScenes) Owner().GetWorld().KeepAcrossScenes(Owner());
  }

  void OnDestroyed() override {
    if (record_.TryGet() == static_cast<T*>(this)) record_.Reset();
  }

 private:
  static T* Live() {
    T* t = record_.TryGet();
    return t && !t->IsDestroying() ? t : nullptr;
  }
  static inline engine::Ref<T> record_;
};

}  // namespace Kestal::Core
