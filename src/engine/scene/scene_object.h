#pragma once
// SceneObject: a node of a scene with a transform, a tag, a layer, an active flag, children and
// components. Create objects through World::CreateObject (or engine::CreateObject), never with
// new; free them with engine::Destroy, which takes effect at the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class World;
using SceneId = std::uint32_t;

class SceneObject final : public Object {
 public:
  SceneObject(World& world, std::string name, SceneId scene);
  ~SceneObject() override;

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  World& GetWorld() const { return world_; }
  SceneId Scene() const { return scene_; }

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Activating runs OnCreated/OnEnabled below; deactivating runs OnDisabled and stops routines.
  void SetActive(bool active);

  SceneObject* Parent() const { return parent_; }
  const std::vector<SceneObject*>& Children() const { return children_; }
  // Re-parents (nullptr: a root of its scene). keepWorld keeps the world placement.
  void SetParent(SceneObject* parent, bool keepWorld = true);
  // Moves it after its siblings: drawn above them in a canvas, visited last.
  void SetAsLastSibling();
  // A descendant by relative path ("Panel/Buttons/startBtn"), or nullptr.
  SceneObject* Find(std::string_view path) const;
  // The first object named `name` at or below this one, depth first, or nullptr.
  SceneObject* FindNamed(std::string_view name);
  SceneObject& Root();
  std::string DebugPath() const override;  // "Root/Child/Name"

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    if (ref.Name().empty()) ref.SetName(std::string(TypeName<T>()));
    Attach(std::move(c), detail::HooksOf<T>());
    return ref;
  }
  // The first live component that is a T. Answers are remembered per type until a component
  // comes or goes, since UI and physics ask the same objects the same questions every frame.
  template <class T>
  T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const Lookup& l : lookups_)
      if (l.type == type) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) {
        found = t;
        break;
      }
    lookups_.push_back({type, found});
    return found;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto* child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (auto* child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  void Attach(std::unique_ptr<Component> c, std::uint32_t hooks);
  void RefreshActive(bool parentActive);
  // Called whenever a component is added, marked for destruction or freed.
  void ForgetLookups() const { lookups_.clear(); }

  struct Lookup {
    const std::type_info* type;
    void* found;  // a T* of that type, or null
  };

  World& world_;
  SceneId scene_;
  Transform transform_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<Lookup> lookups_;
};

}  // namespace engine
