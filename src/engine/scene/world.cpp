/*
 * Creates scene objects, takes their components through the creation, enabling and first-frame
 * hooks, and runs the per-frame hooks and the lookups. Queued components wait in pendingCreate_
 * until the outermost BuildScope closes; FlushCreates then runs the creation hooks of the batch
 * before it enables any of it. EnableNow queues a component for RunFirstFrames, and RunHook passes
 * over it until that has set started_. Hooks are called through Guarded, so one that throws is
 * logged and the next component still gets its turn.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/time/scheduler.h"

namespace engine {

void ReportUncaught(const Object& where, const char* what, const char* error) {
  log::UncaughtError(where.DebugPath() + " " + what, error);
}

World::World(Scheduler& scheduler) : scheduler_(scheduler) { Touch(); }

void World::Touch() {
  static std::uint64_t last = 0;  // shared, so that two worlds never show the same version
  // Compare versions for equality only: if one world shows 5 and another is touched, that one gets
  // 6 and the first goes on to 7.
  version_ = ++last;
}

World::~World() { Clear(); }

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
  const SceneId scene = parent ? parent->scene_ : (buildingScene_ ? buildingScene_ : activeScene_);
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name), scene));
  ++liveObjects_;
  SceneObject& o = *objects_.back();
  if (parent) {
    o.parent_ = parent;
    parent->children_.push_back(&o);
    o.activeInHierarchy_ = parent->activeInHierarchy_;
    // The cached matrix starts as a clean identity, so without this the child would report the
    // world origin instead of its parent's place.
    o.transform_.MarkDirty();
  }
  return o;
}

void World::KeepAcrossScenes(SceneObject& object) {
  std::function<void(SceneObject&)> move = [&](SceneObject& o) {
    o.scene_ = kPersistentScene;
    for (SceneObject* c : o.children_) move(*c);
  };
  move(object.Root());
}

// ---- creation

World::BuildScope::BuildScope(World& world, SceneId scene)
    : world_(world), previousScene_(world.buildingScene_) {
  if (scene) world_.buildingScene_ = scene;
  ++world_.buildDepth_;
}

World::BuildScope::~BuildScope() {
  // Restored before the flush, so that a parentless object made by a creation hook goes to the
  // previous building scene, or to the active one when that is 0.
  world_.buildingScene_ = previousScene_;
  if (--world_.buildDepth_ == 0) world_.FlushCreates();
}

void World::QueueCreate(Component& c) {
  if (c.createQueued_ || c.created_) return;
  c.createQueued_ = true;
  pendingCreate_.emplace_back(&c);
}

void World::FlushCreates() {
  // Hooks may queue more (they run outside any scope, so they act at once instead).
  std::vector<Ref<Component>> batch;
  batch.swap(pendingCreate_);
  // Flags are cleared for the whole batch first: a component under an inactive owner is not
  // created below and must be able to queue again.
  for (auto& r : batch)
    if (auto* c = r.TryGet()) c->createQueued_ = false;
  for (auto& r : batch)
    if (auto* c = r.TryGet(); c && !c->created_ && c->owner_->activeInHierarchy_ && !c->IsDestroying())
      CreateNow(*c);
  for (auto& r : batch)
    if (auto* c = r.TryGet()) Activate(*c);
}

void World::CreateNow(Component& c) {
  // Set before the hook, so that a nested Activate cannot run OnCreated twice, and a hook that
  // throws still counts as run.
  c.created_ = true;
  Guarded(c, "OnCreated", [&] { c.OnCreated(); });
}

void World::Activate(Component& c) {
  if (!c.owner_->activeInHierarchy_) return;
  if (!c.created_) CreateNow(c);
  if (c.enabled_ && !c.active_ && c.owner_->activeInHierarchy_) EnableNow(c);
}

void World::EnableNow(Component& c) {
  c.active_ = true;
  Touch();
  if (!c.started_) QueueFirstFrame(c);
  Guarded(c, "OnEnabled", [&] { c.OnEnabled(); });
}

void World::DisableNow(Component& c) {
  c.active_ = false;
  Touch();
  Guarded(c, "OnDisabled", [&] { c.OnDisabled(); });
}

void World::QueueFirstFrame(Component& c) {
  if (c.firstFrameQueued_) return;
  c.firstFrameQueued_ = true;
  pendingFirstFrame_.emplace_back(&c);
}

// ---- hook lists

void World::Register(Component& c) {
  static constexpr std::uint32_t kBits[kListCount] = {kHookFixedStep, kHookFrame, kHookLateFrame,
                                                      kHookPause, kHookFocus, kHookQuit};
  for (int l = 0; l < kListCount; ++l) {
    if (!(c.hooks_ & kBits[l])) continue;
    c.listIndex_[l] = static_cast<std::uint32_t>(lists_[l].size());
    lists_[l].push_back(&c);
  }
}

void World::Unregister(Component& c) {
  for (int l = 0; l < kListCount; ++l) {
    auto& list = lists_[l];
    const auto i = c.listIndex_[l];
    if (i < list.size() && list[i] == &c) {
      // The slot is blanked, not erased, because RunHook may be walking the list: erasing slot 2
      // while it stands there would move slot 3 down and ++i would skip it. Compact closes the gap
      // later.
      list[i] = nullptr;
      listDirty_[l] = true;
    }
  }
}

void World::RunFirstFrames() {
  if (pendingFirstFrame_.empty()) return;
  std::vector<Ref<Component>> batch;
  batch.swap(pendingFirstFrame_);
  for (auto& r : batch) {
    Component* c = r.TryGet();
    if (!c) continue;
    c->firstFrameQueued_ = false;
    if (!c->active_ || c->started_ || c->IsDestroying()) continue;
    // Set even without the hook, since RunHook asks for it.
    c->started_ = true;
    if (!(c->hooks_ & kHookFirstFrame)) continue;
    Routine routine;
    Guarded(*c, "OnFirstFrame", [&] { routine = c->OnFirstFrame(); });
    scheduler_.Start(c, std::move(routine));
  }
}

void World::RunHook(HookList list) {
  auto& l = lists_[list];
  // Walks by index and rereads the size, because a hook may register components and make the
  // vector reallocate.
  for (std::size_t i = 0; i < l.size(); ++i) {
    Component* c = l[i];
    if (!c || !c->active_ || !c->started_) continue;
    switch (list) {
      case kListFixed: Guarded(*c, "OnFixedStep", [c] { c->OnFixedStep(); }); break;
      case kListFrame: Guarded(*c, "OnFrame", [c] { c->OnFrame(); }); break;
      case kListLate: Guarded(*c, "OnLateFrame", [c] { c->OnLateFrame(); }); break;
      case kListQuit: Guarded(*c, "OnQuit", [c] { c->OnQuit(); }); break;
      default: break;
    }
  }
}

void World::Broadcast(HookList list, bool flag) {
  auto& l = lists_[list];
  for (std::size_t i = 0; i < l.size(); ++i) {
    Component* c = l[i];
    if (!c || !c->active_) continue;
    if (list == kListPause) Guarded(*c, "OnPause", [c, flag] { c->OnPause(flag); });
    if (list == kListFocus) Guarded(*c, "OnFocus", [c, flag] { c->OnFocus(flag); });
    if (list == kListQuit) Guarded(*c, "OnQuit", [c] { c->OnQuit(); });
  }
}

// ---- lookups

SceneObject* World::FindByName(std::string_view name, bool includeInactive) const {
  for (auto& o : objects_)
    if (o && !o->IsDestroying() && o->Name() == name && (includeInactive || o->ActiveInHierarchy()))
      return o.get();
  return nullptr;
}

SceneObject* World::FindByPath(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (auto& o : objects_) {
    if (!o || o->parent_ || o->IsDestroying() || o->Name() != rootName) continue;
    if (slash == std::string_view::npos) return o.get();
    // For "A/B/C" the root must be "A" and Find gets "B/C"; when it finds nothing, the next root
    // named "A" is tried.
    if (SceneObject* found = o->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<SceneObject*> World::Roots(SceneId scene) const {
  std::vector<SceneObject*> roots;
  for (auto& o : objects_)
    if (o && !o->parent_ && o->scene_ == scene) roots.push_back(o.get());
  return roots;
}

}  // namespace engine
