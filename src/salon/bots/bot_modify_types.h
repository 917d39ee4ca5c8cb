#pragma once
// The bots' body presets, the preset groups, and the fixed table that gives each bot its group
// by the number of rounds played (row) and its place in the bot list (column).

#include <array>

enum class BotModifyType : int { Npc1 = 0, Npc2 = 1, Npc3 = 2, Npc4 = 3, Npc5 = 4, Npc6 = 5, Default = 6 };
inline constexpr int kBotModifyTypeCount = 7;
inline constexpr std::array<const char*, kBotModifyTypeCount> kBotModifyTypeNames = {
    "Npc1", "Npc2", "Npc3", "Npc4", "Npc5", "Npc6", "Default"};

enum class BotModifyGroupType : int { None = 0, Group12 = 1, Group34 = 2, Group56 = 3, Default = 4, Random = 5 };

inline constexpr int kBotGroupRows = 5, kBotGroupColumns = 5;
using BotModifyGroupTable = std::array<std::array<BotModifyGroupType, kBotGroupColumns>, kBotGroupRows>;

// Row 0 is the very first round only; later rounds cycle through rows 1 to 4.
inline constexpr BotModifyGroupTable MakeBotModifyGroups() {
  using G = BotModifyGroupType;
  return {{{G::None, G::Group12, G::Random, G::Group34, G::Default},
           {G::Group12, G::Group34, G::Group12, G::Default, G::Random},
           {G::Group34, G::Default, G::Default, G::Group12, G::Random},
           {G::Group56, G::Group12, G::Group34, G::Random, G::Default},
           {G::Default, G::Random, G::Random, G::Random, G::Group34}}};
}

// The group-table row for a play count: 0 for the first round, then 1, 2, 3, 4, 1, ...
inline constexpr int BotModifyRow(int playCount) {
  if (playCount <= 0) return 0;
  const int row = playCount % 4;
  return row == 0 ? 4 : row;
}
