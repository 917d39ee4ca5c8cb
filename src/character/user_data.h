#pragma once
// UserData: the player profile, one process-wide plain object. Stored as JSON under the
// preference key "UserData"; the field order is the key order of the stored text.
// Other code reads and changes it only through UserDataService.

#include <string>
#include <vector>

#include "engine/core/json_record.h"
#include "foundation/singletons/project_singleton.h"

class UserData : public ProjectSingleton<UserData> {
 public:
  int playCount = 0;
  int gold = 500;
  int star = 0;
  int music = 1;
  int sound = 1;
  bool canSkip = false;
  bool hasCompletedBasicTheme = false;
  std::vector<std::string> unlockedItems;
  std::vector<std::string> playedTheme;
  std::vector<std::string> unlockedBodies;

  // Adds both amounts without any event (no caller).
  void Reward(int addGold, int addStar);
  // Levels back to 1 and new empty lists (no caller).
  void Init();

  // Whether the profile changed since the last save; the shell saves after such a frame.
  bool changed = false;

  static auto Fields() {
    return std::tuple{JSON_FIELD(UserData, playCount), JSON_FIELD(UserData, gold),
                      JSON_FIELD(UserData, star), JSON_FIELD(UserData, music),
                      JSON_FIELD(UserData, sound), JSON_FIELD(UserData, canSkip),
                      JSON_FIELD(UserData, hasCompletedBasicTheme),
                      JSON_FIELD(UserData, unlockedItems), JSON_FIELD(UserData, playedTheme),
                      JSON_FIELD(UserData, unlockedBodies)};
  }
};

// Currency arithmetic that stops at the ends of a 32-bit whole number instead of wrapping.
int SaturatingAdd(int a, int b);
int SaturatingSub(int a, int b);
