/*
 * Checks the whole preset table once it is loaded, then copies single entries into preset
 * components on request. The check throws at the first bad key, which is why the copy can pass
 * over a text it cannot resolve without reporting it.
 */
#include "salon/bots/bot_modify_table.h"

#include <optional>
#include <stdexcept>

#include "body/modify/modify_path_types.h"
#include "salon/bots/bot_modify_scale_value.h"

namespace {

std::optional<GenderType> GenderNamed(const std::string& name) {
  if (name == "Male") return GenderType::Male;
  if (name == "Female") return GenderType::Female;
  if (name == "WeirdFemale") return GenderType::WeirdFemale;
  return std::nullopt;
}

[[noreturn]] void Fail(const std::string& key, const std::string& reason) {
  throw std::runtime_error("tables/BotModify.json: presets." + key + ": " + reason);
}

}  // namespace

void BotModifyTable::OnLoaded() const {
  for (const auto& [name, entry] : presets) {
    bool known = false;
    for (const char* type : kBotModifyTypeNames) known = known || name == type;
    if (!known) Fail(name, "not a bot preset (Npc1 .. Npc6, Default)");
    // An empty gender list passes; only the texts present are checked.
    for (const std::string& gender : entry.genders)
      if (!GenderNamed(gender)) Fail(name + ".genders", "'" + gender + "' is not a gender");
    for (const auto& [part, value] : entry.values) {
      const auto type = ModifyPathTypeNamed(part);
      if (!type || *type == ModifyPathType::None) Fail(name + ".values." + part, "not a body part");
      // Written as a negated range so that NaN, which fails both comparisons, is refused too.
      if (!(value >= 0 && value <= 1)) Fail(name + ".values." + part, "a slider value lies in 0..1");
    }
    // The keys are unique and each one has just been resolved to a part, so the count alone shows
    // that none is missing.
    if (entry.values.size() != kModifyPathTypeNames.size() - 1) Fail(name + ".values", "every one of the eleven body parts is needed");
  }
  for (const char* type : kBotModifyTypeNames)
    if (!presets.contains(type)) Fail(type, "missing");
}

// The type indexes the name array, so it must lie in 0 to 6. Both containers are cleared before
// filling, so applying twice replaces the values; on false the component is left untouched.
bool BotModifyTable::ApplyTo(BotModifyType type, BotModifyScaleValue& preset) const {
  const auto found = presets.find(kBotModifyTypeNames[static_cast<std::size_t>(type)]);
  if (found == presets.end()) return false;
  preset._botGenders.clear();
  for (const std::string& gender : found->second.genders)
    if (auto g = GenderNamed(gender)) preset._botGenders.push_back(*g);
  preset._botScaleValues.clear();
  for (const auto& [part, value] : found->second.values)
    if (auto t = ModifyPathTypeNamed(part)) preset._botScaleValues[*t] = value;
  return true;
}
