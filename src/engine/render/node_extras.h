#pragma once
// NodeExtras: the "extras" of the model node an instantiated object came from, kept so that game
// code can read what a baker wrote there (an item's description, a rig's table of parts). Only
// nodes that have extras get one. The JSON is a copy, in the file's terms: numbers that are places
// or directions are right-handed, as glTF writes them; the loader mirrors only what it reads itself.

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"

namespace engine {

class SceneObject;

class NodeExtras : public Component {
 public:
  nlohmann::json extras;
};

// The extras of `object`'s model node, or null when it has none.
const nlohmann::json* ExtrasOf(const SceneObject& object);
// The member `key` of `object`'s extras (an object), or null when there is no such member.
const nlohmann::json* ExtrasOf(const SceneObject& object, std::string_view key);
// The first object at or below `under`, depth first, whose extras hold `key`; null when none.
SceneObject* FindWithExtras(SceneObject& under, std::string_view key);

}  // namespace engine
