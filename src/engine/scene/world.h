#pragma once
// World: every scene object of every loaded scene, the per-frame hook lists, the creation
// queue and the end-of-frame destruction. Main thread only.
//
// Objects are kept in creation order, which is build order; Find* walk that order.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

class Scheduler;

class World {
 public:
  static constexpr SceneId kPersistentScene = 0;

  explicit World(Scheduler& scheduler);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // A new active root (or child of `parent`, in the parent's scene). Without a parent it goes
  // to the scene being built, else the active scene.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // Asks for a scene object or component to be freed at the end of the frame.
  void Destroy(Object* target);
  // Moves the root of `object` (and so its whole tree) to the scene that survives loads.
  void KeepAcrossScenes(SceneObject& object);

  // While one is open, creation hooks wait; they run in build order when the outermost closes.
  class BuildScope {
   public:
    explicit BuildScope(World& world, SceneId scene = 0);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
    SceneId previousScene_;
  };

  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    for (auto& o : objects_)
      if (o && !o->IsDestroying() && (includeInactive || o->ActiveInHierarchy()))
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  void FindAll(std::vector<T*>& out, bool includeInactive = false) const {
    for (auto& o : objects_)
      if (o && !o->IsDestroying() && (includeInactive || o->ActiveInHierarchy())) o->GetComponents(out);
  }
  // Moves whenever a component starts or stops being active and enabled, or is marked for
  // destruction: all that FindAll of active components depends on, so a list taken at one
  // version holds while the version stands. Unique across worlds.
  std::uint64_t Version() const { return version_; }
  SceneObject* FindByName(std::string_view name, bool includeInactive = false) const;
  // "Root/Child/Name" from a root of any loaded scene.
  SceneObject* FindByPath(std::string_view path) const;
  std::vector<SceneObject*> Roots(SceneId scene) const;
  std::size_t ObjectCount() const { return liveObjects_; }

  SceneId ActiveScene() const { return activeScene_; }
  void SetActiveScene(SceneId scene) { activeScene_ = scene; }
  // Frees every object of `scene` now (hooks run), as a scene unload does.
  void DestroyScene(SceneId scene);
  void Clear();

  // Frame phases, called by the engine in this order.
  void RunFirstFrames();
  void RunHook(HookList list);
  void Broadcast(HookList list, bool flag);
  void RunDestruction();

  // Called when an object is freed, so that other systems drop what it owns.
  std::function<void(const Object*)> onFreed;

 private:
  friend class SceneObject;
  friend class Component;

  void Register(Component& c);
  void Unregister(Component& c);
  void Activate(Component& c);        // OnCreated as needed, then OnEnabled
  void CreateNow(Component& c);
  void EnableNow(Component& c);
  void DisableNow(Component& c);
  void QueueCreate(Component& c);
  void QueueFirstFrame(Component& c);
  void FlushCreates();
  void FreeObject(SceneObject& o);
  void FreeComponent(Component& c);
  void FreeTree(SceneObject& o);
  void Compact();
  void Touch();

  Scheduler& scheduler_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::size_t liveObjects_ = 0;
  bool needsCompact_ = false;
  std::vector<Component*> lists_[kListCount];
  bool listDirty_[kListCount] = {};
  std::vector<Ref<Component>> pendingCreate_;
  std::vector<Ref<Component>> pendingFirstFrame_;
  std::vector<Ref<Object>> destroyQueue_;
  std::uint64_t version_ = 0;
  int buildDepth_ = 0;
  SceneId activeScene_ = 1;
  SceneId buildingScene_ = 0;  // 0: none
};

// Logs an exception that escaped `what` of `where` and counts it.
void ReportUncaught(const Object& where, const char* what, const char* error);

// The guarded call that every hook goes through.
template <class F>
void Guarded(const Object& where, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ReportUncaught(where, what, e.what());
  } catch (...) {
    ReportUncaught(where, what, "unknown exception");
  }
}

}  // namespace engine
