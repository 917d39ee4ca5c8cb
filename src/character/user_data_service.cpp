/*
 * Loads, saves and edits the single UserData instance reached through Data(). Edits set `changed`,
 * directly or through Pay or Reward, and SaveUserData clears it. A purchase checks the gold, calls
 * Pay, records what was bought if there is anything to record, refreshes the gold display and then
 * runs the callback. Too little gold ends in WatchAdsGetGold with nothing charged.
 */
#include "character/user_data_service.h"

#include <algorithm>

#include "character/item_event_rs.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "events/body_ui_event.h"
#include "events/game_play_event.h"
#include "events/item_event.h"
#include "foundation/settings/json_handle.h"
#include "services/ga_manager.h"

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

void UserDataService::LoadUserData() {
  auto& prefs = engine::Engine::Get().Prefs();
  const std::string text = prefs.GetString(kKey, "");
  if (text.empty()) {
    UserData::SetInstance(nullptr);
    return;
  }
  try {
    // Filled before it is published: if the conversion throws halfway, the half-read object is
    // dropped and never becomes the instance.
    auto fresh = std::make_shared<UserData>();
    JsonHandle::ConvertJsonToObject(*fresh, text, kKey);
    UserData::SetInstance(fresh);
  } catch (const std::exception& e) {
    engine::log::Error("UserDataService - the stored profile cannot be read ({}); it is kept under {}",
                       e.what(), kUnreadableKey);
    // The raw text is set aside because the next save writes the new profile under kKey.
    prefs.SetString(kUnreadableKey, text);
    UserData::SetInstance(nullptr);
  }
}

void UserDataService::SaveUserData() {
  JsonHandle::JsonSavePrefs(&Data(), kKey, false);
  Data().changed = false;
}

void UserDataService::IncrementPlayCount() {
  Data().playCount = SaturatingAdd(Data().playCount, 1);
  Data().changed = true;
}

void UserDataService::CompleteBasicTheme() {
  Data().hasCompletedBasicTheme = true;
  Data().changed = true;
}

void UserDataService::CanSkip() {
  Data().canSkip = true;
  Data().changed = true;
}

void UserDataService::AddGold(int amount) {
  Data().gold = SaturatingAdd(Data().gold, amount);
  Data().changed = true;
  GamePlayEvent::UpdateResourceUI();
}

void UserDataService::RemoveGold(int amount) {
  Pay(amount);
  GamePlayEvent::UpdateResourceUI();
}

void UserDataService::AddStar(int amount) {
  Data().star = SaturatingAdd(Data().star, amount);
  Data().changed = true;
}

void UserDataService::RewardPlayer(int gold, int star) {
  Data().Reward(gold, star);
  GamePlayEvent::UpdateResourceUI();
}

bool UserDataService::CheckUnlock(const std::string& name) { return Contains(Data().unlockedItems, name); }
bool UserDataService::CheckBodyUnlock(const std::string& name) { return Contains(Data().unlockedBodies, name); }

// Does no balance check and raises no event: purchases compare the gold before calling it, and
// callers refresh the display afterwards.
void UserDataService::Pay(int price) {
  Data().gold = SaturatingSub(Data().gold, price);
  Data().changed = true;
}

void UserDataService::TryUnlockItem(int price, const std::string& itemName, Callback callback) {
  // An item already owned turns into gold: the amount comes from GetItemPrice, not from `price`,
  // and the callback still runs. AddGold refreshes the display itself.
  if (CheckUnlock(itemName)) {
    const int amount = ItemEventRS::GetItemPrice(itemName);
    AddGold(amount);
    Kestal::GAManager::VirtualCurrencyEarn("gold", amount, "claim_owned_item");
    GamePlayEvent::ConvertItemToGold();
  } else if (Data().gold < price) {
    GamePlayEvent::WatchAdsGetGold();
    return;
  } else {
    Pay(price);
    // Pay has already set `changed`, so this entry is saved with the gold. It is added before the
    // events, so that a listener calling CheckUnlock finds it.
    Data().unlockedItems.push_back(itemName);
    GamePlayEvent::UpdateResourceUI();
    ItemEvent::UnlockItem(itemName);
  }
  if (callback) callback();
}

void UserDataService::TryUnlockItemSet(int price, const std::vector<std::string>& names, Callback callback) {
  // One price buys the whole list: 500 gold against a price of 500 passes and leaves 0, while 499
  // adds no name at all.
  if (Data().gold < price) {
    GamePlayEvent::WatchAdsGetGold();
    return;
  }
  Pay(price);
  for (const auto& n : names) Data().unlockedItems.push_back(n);
  GamePlayEvent::UpdateResourceUI();
  if (callback) callback();
}

void UserDataService::TryUnlockCustomBody(int price, const std::string& bodyName, Callback callback) {
  // Tested before the gold, so a body already unlocked costs nothing and succeeds even with 0
  // gold.
  if (CheckBodyUnlock(bodyName)) {
    if (callback) callback();
    return;
  }
  if (Data().gold < price) {
    BodyUIEvent::OnSelectFail();
    GamePlayEvent::WatchAdsGetGold();
    return;
  }
  Pay(price);
  Data().unlockedBodies.push_back(bodyName);
  GamePlayEvent::UpdateResourceUI();
  if (callback) callback();
}

// Charges without recording an unlock, so each confirmed call costs `price` again.
void UserDataService::TryConfirmCustomBody(int price, Callback callback) {
  if (Data().gold < price) {
    GamePlayEvent::WatchAdsGetGold();
    return;
  }
  Pay(price);
  GamePlayEvent::UpdateResourceUI();
  if (callback) callback();
}

// Repeated names are kept, so PlayedThemeCount counts additions, not distinct themes.
void UserDataService::AddPlayedTheme(const std::string& name) {
  Data().playedTheme.push_back(name);
  Data().changed = true;
}

bool UserDataService::CheckPlayedTheme(const std::string& name) { return Contains(Data().playedTheme, name); }

void UserDataService::ResetPlayedTheme() {
  Data().playedTheme.clear();
  Data().changed = true;
}

void UserDataService::SetMusic(int level) {
  Data().music = level;
  Data().changed = true;
}

void UserDataService::SetSound(int level) {
  Data().sound = level;
  Data().changed = true;
}
