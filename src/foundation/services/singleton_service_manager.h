#pragma once
// SingletonServiceManager<T>: a service-layer singleton that starts an outside service.
// Its start routine (OnFirstFrame) raises onInitStart; the derived manager runs it to its end
// first, then does its own start-up and reports through OnInitSucceedHandler or
// OnInitFailedHandler. Overrides of the handlers call these first.

#include "foundation/services/service_lifecycle.h"
#include "foundation/singletons/singleton_component.h"

namespace Kestal::Core {

template <class T>
class SingletonServiceManager : public SingletonComponent<T>, public ServiceLifecycle {
 public:
  engine::Listeners<> onInitStart;

  void AddOnInitStartListener(std::function<void()> action) { onInitStart.Add(std::move(action)); }

  engine::Routine OnFirstFrame() override {
    OnInitStartHandler();
    co_return;
  }
  virtual void OnInitStartHandler() {
    BeginStart(this->Owner().Name(), kRefuseSecondStart);
    onInitStart.Raise();
  }
  virtual void OnInitFailedHandler() { Fail(this->Owner().Name()); }
  virtual void OnInitSucceedHandler() { Succeed(this->Owner().Name()); }
};

}  // namespace Kestal::Core
