/*
 * Maintains the object tree and tells the world when components come alive or go quiet. SetActive
 * and SetParent both end in RefreshActive, which recomputes activeInHierarchy_ for the subtree and
 * then hands the affected components to the world. While the world is building, they are queued
 * instead of being activated at once. Children are plain pointers; an object owns only its
 * components.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name, SceneId scene)
    : world_(world), scene_(scene), transform_(*this) {
  SetName(std::move(name));
}

SceneObject::~SceneObject() = default;

void SceneObject::Attach(std::unique_ptr<Component> c, std::uint32_t hooks) {
  Component& ref = *c;
  ref.owner_ = this;
  ref.hooks_ = hooks;
  components_.push_back(std::move(c));
  // A remembered null for this type would hide the new component from GetComponent.
  ForgetLookups();
  world_.Register(ref);
  if (activeInHierarchy_) {
    if (world_.buildDepth_ > 0) {
      world_.QueueCreate(ref);
    } else {
      world_.Activate(ref);
    }
  }
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

namespace {
void Walk(SceneObject& o, const std::function<void(SceneObject&)>& f) {
  f(o);
  for (SceneObject* c : o.Children()) Walk(*c, f);
}
}  // namespace

void SceneObject::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  // Set the flags of the subtree first, so hooks see a consistent hierarchy.
  std::vector<Component*> affected;
  std::function<void(SceneObject&, bool)> set = [&](SceneObject& o, bool parentOn) {
    const bool on = parentOn && o.activeSelf_;
    // A descendant whose state does not change ends the walk there, as those below it already
    // agree: showing a parent leaves a child with activeSelf_ false, and its subtree, untouched.
    if (on == o.activeInHierarchy_ && &o != this) return;
    o.activeInHierarchy_ = on;
    for (auto& c : o.components_) affected.push_back(c.get());
    for (SceneObject* child : o.children_) set(*child, on);
  };
  set(*this, parentActive);
  // Hooks may destroy components further down the list, so raw pointers are swapped for Refs and
  // looked up again before use.
  std::vector<Ref<Component>> refs(affected.begin(), affected.end());
  if (now) {
    if (world_.buildDepth_ > 0) {
      for (auto& r : refs)
        if (auto* c = r.TryGet()) world_.QueueCreate(*c);
      return;
    }
    // Two passes, so the subtree's components are created before the first one is activated. The
    // flag is tested again since an OnCreated may have hidden the object.
    for (auto& r : refs)
      if (auto* c = r.TryGet(); c && !c->created_ && c->owner_->activeInHierarchy_) world_.CreateNow(*c);
    for (auto& r : refs)
      if (auto* c = r.TryGet()) world_.Activate(*c);
  } else {
    for (auto& r : refs) {
      auto* c = r.TryGet();
      if (!c) continue;
      if (c->active_) world_.DisableNow(*c);
      // Also for disabled components: StartRoutine looks only at the object, so they can have
      // routines too.
      c->StopAllRoutines();
    }
  }
}

void SceneObject::SetAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  siblings.push_back(this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == this) throw std::invalid_argument("SetParent: " + DebugPath() + " cannot go under itself");
  // Read while still under the old parent; after the relink these would give the new placement.
  const glm::vec3 worldPos = transform_.Position();
  const glm::quat worldRot = transform_.Rotation();
  const glm::vec3 worldScale = transform_.LossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    if (parent->scene_ != scene_) Walk(*this, [&](SceneObject& o) { o.scene_ = parent->scene_; });
  }
  transform_.MarkDirty();
  if (keepWorld) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    const glm::vec3 parentScale = parent ? parent->transform_.LossyScale() : glm::vec3(1);
    // World scale 2 under a parent scale of 4 becomes 0.5; the floor prevents a division by zero
    // under a parent scaled to 0.
    transform_.SetLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6f)));
  }
  RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

SceneObject* SceneObject::FindNamed(std::string_view name) {
  if (Name() == name) return this;
  for (SceneObject* c : children_)
    if (SceneObject* found = c->FindNamed(name)) return found;
  return nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty() && at) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    // Follows only the first live child of that name and never backs up: if two are called Panel
    // and the first has no startBtn, "Panel/startBtn" gives null.
    for (SceneObject* c : at->children_)
      if (c->Name() == part && !c->IsDestroying()) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(at == this ? nullptr : at);
}

SceneObject& SceneObject::Root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

std::string SceneObject::DebugPath() const {
  return parent_ ? parent_->DebugPath() + "/" + Name() : Name();
}

}  // namespace engine
