/*
 * Finds a gender's ranges by name, checks a loaded rig table, and copies its values into the
 * components that use them. CheckBodyRigs throws at the first fault it meets. The two Apply
 * functions only store settings: bones move later, when the paths or the leg offset are next
 * driven.
 */
#include "body/modify/body_ranges.h"

#include <stdexcept>

#include "body/modify/gender_modify_path_references.h"
#include "body/modify/modify_offset.h"

namespace {
constexpr std::pair<GenderType, const char*> kRigNames[] = {
    {GenderType::Male, "Male"},
    {GenderType::Female, "Female"},
    {GenderType::WeirdFemale, "WeirdFemale"}};
}  // namespace

// The enum value indexes the name array, so type must be one of the declared enumerators.
const BodyPartRange* BodyRigRanges::Part(ModifyPathType type) const {
  auto it = parts.find(std::string(kModifyPathTypeNames[static_cast<std::size_t>(type)]));
  return it == parts.end() ? nullptr : &it->second;
}

const BodyRigRanges* BodyRanges::Rig(GenderType gender) const {
  for (const auto& [g, name] : kRigNames)
    if (g == gender)
      if (auto it = rigs.find(name); it != rigs.end()) return &it->second;
  return nullptr;
}

void CheckBodyRigs(const BodyRigTable& rigs) {
  for (const auto& [rig, ranges] : rigs) {
    bool known = false;
    for (const auto& entry : kRigNames) known = known || rig == entry.second;
    if (!known) throw std::runtime_error("rigs." + rig + ": no such gender rig");
    for (const auto& [part, range] : ranges.parts) {
      const auto type = ModifyPathTypeNamed(part);
      if (!type || *type == ModifyPathType::None)
        throw std::runtime_error("rigs." + rig + ".parts." + part + ": no such body part");
      // The test is written as a negation so that a NaN fails too. Equal values also fail: min 1,
      // normal 1, max 1.2 is rejected. Only x is checked, so y and z may be flat or shrink.
      if (!(range.min.x < range.normal.x && range.normal.x < range.max.x))
        throw std::runtime_error("rigs." + rig + ".parts." + part +
                                 ": x must grow from min through normal to max");
    }
    // Starts at 1 because None has a name but no range.
    for (std::size_t t = 1; t < kModifyPathTypeNames.size(); ++t)
      if (!ranges.parts.count(std::string(kModifyPathTypeNames[t])))
        throw std::runtime_error("rigs." + rig + ".parts: " + std::string(kModifyPathTypeNames[t]) +
                                 " is missing");
  }
}

void ApplyRanges(GenderModifyPathReferences& rig, const BodyRigRanges& ranges) {
  for (std::size_t t = 1; t < kModifyPathTypeNames.size(); ++t) {
    const auto type = static_cast<ModifyPathType>(t);
    // A part without a range leaves whatever entry the rig already had.
    if (const BodyPartRange* part = ranges.Part(type))
      rig._modifyPathScales.SetValueByKey(type, part->Value(), true);
  }
}

// Smoothing already under way picks up the new speed on its next frame but keeps the axis and
// target it began with.
void ApplyLegOffset(ModifyOffset& offset, const BodyRigRanges& ranges) {
  offset._offset = ranges.legOffset._offset;
  offset._direct = ranges.legOffset._direct;
  offset._lerpSpeed = ranges.legOffset._lerpSpeed;
  offset._axis = ranges.legOffset._axis;
}
