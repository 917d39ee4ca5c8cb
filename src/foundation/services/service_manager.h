#pragma once
// ServiceManager: the same lifecycle for components that are not singletons (the mediation
// providers), without a start event. SingletonManager<T> is its singleton twin; nothing derives
// from it, and its refusal text ends with a full stop.

#include "foundation/services/service_lifecycle.h"
#include "foundation/singletons/singleton_component.h"

namespace Kestal::Core {

class ServiceManager : public engine::Component, public ServiceLifecycle {
 public:
  engine::Routine OnFirstFrame() override {
    BeginStart(Owner().Name(), kRefuseSecondStart);
    co_return;
  }
  virtual void OnInitFailedHandler() { Fail(Owner().Name()); }
  virtual void OnInitSucceedHandler() { Succeed(Owner().Name()); }
};

template <class T>
class SingletonManager : public SingletonComponent<T>, public ServiceLifecycle {
 public:
  engine::Routine OnFirstFrame() override {
    BeginStart(this->Owner().Name(), "Cant start manager multiple times.");
    co_return;
  }
  virtual void OnInitFailedHandler() { Fail(this->Owner().Name()); }
  virtual void OnInitSucceedHandler() { Succeed(this->Owner().Name()); }

 protected:
  void SetInitialized(bool value) { isInitialized = value; }
};

}  // namespace Kestal::Core
