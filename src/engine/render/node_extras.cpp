/*
 * Looks up the JSON extras kept on instantiated objects, for one object or down a tree. The
 * pointers returned lead into the NodeExtras component, so they must not outlive it.
 */
#include "engine/render/node_extras.h"

#include "engine/scene/scene_object.h"

namespace engine {

const nlohmann::json* ExtrasOf(const SceneObject& object) {
  const NodeExtras* e = object.GetComponent<NodeExtras>();
  return e ? &e->extras : nullptr;
}

const nlohmann::json* ExtrasOf(const SceneObject& object, std::string_view key) {
  const nlohmann::json* all = ExtrasOf(object);
  // Extras may be any JSON value; an array or a number counts as not having the key.
  if (!all || !all->is_object()) return nullptr;
  const auto it = all->find(key);
  // A key whose value is JSON null is still found.
  return it == all->end() ? nullptr : &*it;
}

SceneObject* FindWithExtras(SceneObject& under, std::string_view key) {
  if (ExtrasOf(under, key)) return &under;
  for (SceneObject* child : under.Children())
    if (SceneObject* found = FindWithExtras(*child, key)) return found;
  return nullptr;
}

}  // namespace engine
