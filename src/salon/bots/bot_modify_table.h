#pragma once
// BotModifyTable: the seven bot body presets (tables/BotModify.json):
//   {"presets": {"Npc1": {"genders": ["Female"], "values": {"Head": 0.35, ...}}, ...}}
// Preset names are BotModifyType names, part names ModifyPathType names (None excluded).
// Loading fails, naming the key, on an unknown preset or part, a preset missing from the seven,
// a preset without all eleven parts, or a value outside 0..1. Main thread only.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "character/item_types.h"
#include "engine/core/object.h"
#include "salon/bots/bot_modify_types.h"

class BotModifyScaleValue;

struct BotPresetEntry {
  std::vector<std::string> genders;  // GenderType names
  std::map<std::string, float> values;
  static auto Fields() { return std::tuple{JSON_FIELD(BotPresetEntry, genders), JSON_FIELD(BotPresetEntry, values)}; }
};

class BotModifyTable : public engine::Object {
 public:
  std::map<std::string, BotPresetEntry> presets;

  void OnLoaded() const;
  // Fills a preset component from its entry; false when the table has no such preset.
  bool ApplyTo(BotModifyType type, BotModifyScaleValue& preset) const;
  static auto Fields() { return std::tuple{JSON_FIELD(BotModifyTable, presets)}; }
};
