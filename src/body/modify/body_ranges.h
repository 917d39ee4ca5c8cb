#pragma once
// BodyRanges: each gender rig's body-part ranges and leg offset (tables/BodyRanges.json):
//   {"rigs": {"Female": {"parts": {"Head": {"min": [x,y,z], "normal": [..], "max": [..]}, ...},
//                        "legOffset": {"_offset": .., "_direct": .., "_lerpSpeed": .., "_axis":
//                        ..}}}}
// Rig names are GenderType names (Male, Female, WeirdFemale); part names are ModifyPathType
// names. Loading fails (naming the key) on an unknown rig or part, a rig without all eleven
// parts, or a range whose x does not grow from min through normal to max (body scoring compares
// x). Main thread only.

#include <map>
#include <string>
#include <tuple>

#include <glm/vec3.hpp>

#include "body/modify/modify_path_types.h"
#include "character/item_types.h"
#include "engine/core/object.h"

class GenderModifyPathReferences;
class ModifyOffset;

struct BodyPartRange {
  glm::vec3 min{1}, normal{1}, max{1};
  ModifyPathValue Value() const { return {min, normal, max}; }
  static auto Fields() {
    return std::tuple{JSON_FIELD(BodyPartRange, min), JSON_FIELD(BodyPartRange, normal),
                      JSON_FIELD(BodyPartRange, max)};
  }
};

struct LegOffsetSettings {
  float _offset = 0;
  bool _direct = true;
  float _lerpSpeed = 1;
  int _axis = 2;
  static auto Fields() {
    using L = LegOffsetSettings;
    return std::tuple{JSON_FIELD(L, _offset), JSON_FIELD(L, _direct), JSON_FIELD(L, _lerpSpeed),
                      JSON_FIELD(L, _axis)};
  }
};

struct BodyRigRanges {
  std::map<std::string, BodyPartRange> parts;
  LegOffsetSettings legOffset;
  const BodyPartRange* Part(ModifyPathType type) const;
  static auto Fields() {
    return std::tuple{JSON_FIELD(BodyRigRanges, parts), JSON_FIELD(BodyRigRanges, legOffset)};
  }
};

using BodyRigTable = std::map<std::string, BodyRigRanges>;
// The checks above; throws std::runtime_error naming the key.
void CheckBodyRigs(const BodyRigTable& rigs);

class BodyRanges : public engine::Object {
 public:
  BodyRigTable rigs;
  // The rig of that gender, or nullptr.
  const BodyRigRanges* Rig(GenderType gender) const;
  void OnLoaded() const { CheckBodyRigs(rigs); }
  static auto Fields() { return std::tuple{JSON_FIELD(BodyRanges, rigs)}; }
};

// The rig's range table: one entry per body part.
void ApplyRanges(GenderModifyPathReferences& rig, const BodyRigRanges& ranges);
void ApplyLegOffset(ModifyOffset& offset, const BodyRigRanges& ranges);
