#pragma once
// UserDataService: the only way the game reads and changes the player profile. Gold changes
// announce themselves (GamePlayEvent UpdateResourceUI); an unlock that cannot be paid raises the
// offer of gold for a rewarded ad instead of failing upward, and its callback does not run.
// Currencies stop at the 32-bit limits. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "character/user_data.h"

class UserDataService {
 public:
  using Callback = std::function<void()>;

  // Overwrites the profile from the stored text; with no text, a first-time profile. A stored
  // text that cannot be read is kept under "UserData.unreadable" and a first-time profile used.
  static void LoadUserData();
  static void SaveUserData();

  static int GetPlayCount() { return Data().playCount; }
  static void IncrementPlayCount();
  static bool HasCompletedBasicThemes() { return Data().hasCompletedBasicTheme; }
  static void CompleteBasicTheme();
  static void CanSkip();
  static bool canSkip() { return Data().canSkip; }

  static int GetGold() { return Data().gold; }
  static void AddGold(int amount);
  static void RemoveGold(int amount);
  static void AddStar(int amount);
  static int GetStar() { return Data().star; }
  static void RewardPlayer(int gold, int star);

  static bool CheckUnlock(const std::string& itemName);
  static bool CheckBodyUnlock(const std::string& bodyName);
  static void TryUnlockItem(int price, const std::string& itemName, Callback callback);
  static void TryUnlockItemSet(int price, const std::vector<std::string>& itemNames, Callback callback);
  static void TryUnlockCustomBody(int price, const std::string& bodyName, Callback callback);
  static void TryConfirmCustomBody(int price, Callback callback);

  static void AddPlayedTheme(const std::string& themeName);
  static bool CheckPlayedTheme(const std::string& themeName);
  static int PlayedThemeCount() { return static_cast<int>(Data().playedTheme.size()); }
  static void ResetPlayedTheme();

  static void SetMusic(int level);
  static int GetMusic() { return Data().music; }
  static void SetSound(int level);
  static int GetSound() { return Data().sound; }

  static constexpr const char* kKey = "UserData";
  static constexpr const char* kUnreadableKey = "UserData.unreadable";

 private:
  static UserData& Data() { return UserData::Instance(); }
  static void Pay(int price);
};
