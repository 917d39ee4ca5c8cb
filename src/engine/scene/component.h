#pragma once
// Component: a behaviour attached to a scene object. Scenes own objects, objects own
// components; everything else holds a Ref.
//
// Hooks, all on the main thread, each guarded (an exception is logged with the component's
// path and ends that call alone):
//   OnCreated     once, when the object is first active, after its whole scene (or the
//                 instantiated tree) has been built and wired; in build order.
//   OnEnabled     after OnCreated, and whenever the component becomes active and enabled.
//   OnFirstFrame  a plain call or a routine, before the component's first fixed step and frame.
//   OnFixedStep   every 0.02 s of game time.   OnFrame / OnLateFrame  every frame.
//   OnDisabled / OnDestroyed   when it stops being active and enabled / when it is freed.
//   OnPause(paused), OnFocus(focused), OnQuit   application lifecycle.
// A component whose object is inactive from the start gets none of them until it is shown.
// Only hooks that a class overrides cost anything per frame: override them in a public section,
// so that the engine can see which ones a class has.

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/time/scheduler.h"

namespace engine {

class SceneObject;
class Transform;

enum HookBit : std::uint32_t {
  kHookFirstFrame = 1 << 0,
  kHookFixedStep = 1 << 1,
  kHookFrame = 1 << 2,
  kHookLateFrame = 1 << 3,
  kHookPause = 1 << 4,
  kHookFocus = 1 << 5,
  kHookQuit = 1 << 6,
};
enum HookList { kListFixed, kListFrame, kListLate, kListPause, kListFocus, kListQuit, kListCount };

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  SceneObject& Owner() const { return *owner_; }
  Transform& GetTransform() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Created, enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const { return active_; }
  std::string DebugPath() const override;

  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual Routine OnFirstFrame() { return {}; }
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

  // Work owned by this component, ended when it is destroyed. Routines also end when its object
  // is deactivated, and cannot start while it is inactive (an error is logged, {} returned).
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  TimerId Invoke(std::function<void()> action, double delaySeconds);
  TimerId InvokeRepeating(std::function<void()> action, double delaySeconds, double interval);
  void CancelInvoke(TimerId id);
  void CancelAllInvokes();

 private:
  friend class SceneObject;
  friend class World;

  SceneObject* owner_ = nullptr;
  std::uint32_t hooks_ = 0;
  std::uint32_t listIndex_[kListCount] = {};
  bool enabled_ = true;
  bool created_ = false;
  bool active_ = false;      // OnEnabled has run and OnDisabled has not
  bool started_ = false;     // its first frame has been taken
  bool firstFrameQueued_ = false;
  bool createQueued_ = false;
};

namespace detail {
template <class T>
constexpr std::uint32_t HooksOf() {
  std::uint32_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::OnFirstFrame), Routine (Component::*)()>) m |= kHookFirstFrame;
  if constexpr (!std::is_same_v<decltype(&T::OnFixedStep), void (Component::*)()>) m |= kHookFixedStep;
  if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) m |= kHookFrame;
  if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>) m |= kHookLateFrame;
  if constexpr (!std::is_same_v<decltype(&T::OnPause), void (Component::*)(bool)>) m |= kHookPause;
  if constexpr (!std::is_same_v<decltype(&T::OnFocus), void (Component::*)(bool)>) m |= kHookFocus;
  if constexpr (!std::is_same_v<decltype(&T::OnQuit), void (Component::*)()>) m |= kHookQuit;
  return m;
}
}  // namespace detail

}  // namespace engine
