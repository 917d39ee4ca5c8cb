#pragma once
// Skl_PosePreset: a stored pose, bone name to the bone's transform data. Nothing reads it at run
// time; it is data an editor of poses would fill.

#include <string>
#include <tuple>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/json_record.h"
#include "foundation/containers/scriptable_dictionary.h"

struct BoneTransformData {
  glm::vec3 relativeLocalPosition{0};
  glm::quat relativeLocalRotation{1, 0, 0, 0};
  glm::vec3 localScale{1};
  bool operator==(const BoneTransformData&) const = default;
  static auto Fields() {
    return std::tuple{JSON_FIELD(BoneTransformData, relativeLocalPosition),
                      JSON_FIELD(BoneTransformData, relativeLocalRotation),
                      JSON_FIELD(BoneTransformData, localScale)};
  }
};

class Skl_PosePreset
    : public ScriptableDictionaries::ScriptableDictionary<std::string, BoneTransformData> {};
