// The end-of-frame destruction of scene objects and components, and scene unloads.
#include <algorithm>

#include "engine/scene/world.h"
#include "engine/time/scheduler.h"

namespace engine {

// Only marks and queues; the memory goes in RunDestruction. A whole tree is marked at once, so the
// world's lookups pass over its nodes from now on, but only the top node is queued, because
// FreeObject gathers the rest.
void World::Destroy(Object* target) {
  if (!target || target->IsDestroying()) return;
  if (auto* o = dynamic_cast<SceneObject*>(target)) {
    std::function<void(SceneObject&)> mark = [&](SceneObject& n) {
      n.MarkDestroying();
      for (auto& c : n.components_) c->MarkDestroying();
      n.ForgetLookups();
      for (SceneObject* child : n.children_) mark(*child);
    };
    mark(*o);
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    target->MarkDestroying();
    c->Owner().ForgetLookups();
  } else {
    return;  // other objects are freed by their owners
  }
  destroyQueue_.emplace_back(target);
  Touch();
}

void World::RunDestruction() {
  // Hooks run while freeing may call Destroy again, so the queue is drained until it stays empty.
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> batch;
    batch.swap(destroyQueue_);
    for (auto& r : batch) {
      Object* o = r.TryGet();
      if (!o) continue;
      if (auto* so = dynamic_cast<SceneObject*>(o)) {
        FreeObject(*so);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        FreeComponent(*c);
      }
    }
  }
  Compact();
}

void World::FreeObject(SceneObject& o) {
  if (o.parent_) {
    auto& siblings = o.parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &o), siblings.end());
    o.parent_ = nullptr;
  }
  // Parents come before children here. The OnDisabled hooks run first, then the OnDestroyed hooks,
  // while the nodes gathered are still in memory; the freeing walks backwards, so children go
  // before their parents.
  std::vector<SceneObject*> nodes;  // pre-order
  std::function<void(SceneObject&)> collect = [&](SceneObject& n) {
    nodes.push_back(&n);
    for (SceneObject* c : n.children_) collect(*c);
  };
  collect(o);
  for (SceneObject* n : nodes)
    for (auto& c : n->components_)
      if (c->active_) DisableNow(*c);
  for (SceneObject* n : nodes)
    for (auto& c : n->components_)
      if (c->created_) Guarded(*c, "OnDestroyed", [&] { c->OnDestroyed(); });
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) FreeTree(**it);
}

// Frees one node, not its children. The scheduler and onFreed are told while the pointers are
// still valid, and the slot in objects_ is only emptied, so that its neighbours keep their places
// until Compact.
void World::FreeTree(SceneObject& n) {
  for (auto& c : n.components_) {
    Unregister(*c);
    scheduler_.StopAll(c.get());
    scheduler_.CancelAll(c.get());
    if (onFreed) onFreed(c.get());
  }
  n.components_.clear();
  n.ForgetLookups();
  if (onFreed) onFreed(&n);
  for (auto& slot : objects_)
    if (slot.get() == &n) {
      slot.reset();
      --liveObjects_;
      needsCompact_ = true;
      break;
    }
}

void World::FreeComponent(Component& c) {
  if (c.active_) DisableNow(c);
  if (c.created_) Guarded(c, "OnDestroyed", [&] { c.OnDestroyed(); });
  Unregister(c);
  scheduler_.StopAll(&c);
  scheduler_.CancelAll(&c);
  if (onFreed) onFreed(&c);
  auto& list = c.owner_->components_;
  // Taken before the erase, which frees c; reading c.owner_ after it would touch freed memory.
  SceneObject& owner = *c.owner_;
  list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; }),
             list.end());
  owner.ForgetLookups();
}

void World::Compact() {
  for (int l = 0; l < kListCount; ++l) {
    if (!listDirty_[l]) continue;
    auto& list = lists_[l];
    // Slides live entries down in order: [A, null, B] becomes [A, B], and B's listIndex_ goes from
    // 2 to 1 so that Unregister still finds it.
    std::size_t w = 0;
    for (Component* c : list) {
      if (!c) continue;
      c->listIndex_[l] = static_cast<std::uint32_t>(w);
      list[w++] = c;
    }
    list.resize(w);
    listDirty_[l] = false;
  }
  if (needsCompact_) {
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    needsCompact_ = false;
  }
}

void World::DestroyScene(SceneId scene) {
  for (SceneObject* root : Roots(scene)) {
    Destroy(root);
  }
  // Drains the whole queue, so objects of other scenes already marked go now too.
  RunDestruction();
}

void World::Clear() {
  std::vector<SceneObject*> roots;
  for (auto& o : objects_)
    if (o && !o->parent_) roots.push_back(o.get());
  for (SceneObject* r : roots) Destroy(r);
  RunDestruction();
  // Emptied last, because hooks run by RunDestruction may have queued more.
  pendingCreate_.clear();
  pendingFirstFrame_.clear();
}

}  // namespace engine
