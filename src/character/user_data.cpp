/*
 * Clamps currency sums to the int range and applies two bulk profile edits, each marking the
 * profile changed so that it gets saved.
 */
#include "character/user_data.h"

#include <cstdint>
#include <limits>

int SaturatingAdd(int a, int b) {
  // Widened first, since int overflow is undefined: 2147483647 + 1 becomes 2147483648 in 64 bits
  // and is cut back to 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

int SaturatingSub(int a, int b) {
  const std::int64_t diff = static_cast<std::int64_t>(a) - b;
  if (diff > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (diff < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(diff);
}

void UserData::Reward(int addGold, int addStar) {
  gold = SaturatingAdd(gold, addGold);
  star = SaturatingAdd(star, addStar);
  changed = true;
}

void UserData::Init() {
  music = 1;
  sound = 1;
  unlockedItems = {};
  playedTheme = {};
  unlockedBodies = {};
  changed = true;
}
