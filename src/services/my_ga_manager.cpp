/*
 * Logs player progress as numbered checkpoints that only move forward. Creation loads the last
 * saved checkpoint from prefs; bus events then arrive at OnBusEvent, which takes the path and
 * checkpoint from the event or derives them from the play count. LogCheckPoint compares the pair
 * with the saved one, stores it and hands it to GAManager.
 */
#include "services/my_ga_manager.h"

#include <charconv>

#include <fmt/format.h>

#include "character/user_data_service.h"
#include "engine/events/event_bus.h"
#include "foundation/settings/json_handle.h"
#include "services/ga_manager.h"

namespace {

// Accepts the text only when all of it is a decimal number that fits an int: "07" gives 7, while
// "7a", empty text and an overflowing number give nothing.
std::optional<int> ReadInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

}  // namespace

void MyGAManager::OnCreated() {
  Singleton::OnCreated();
  if (Owner().IsDestroying()) return;  // a second copy
  StartRoutine(Loading());
}

void MyGAManager::OnEnabled() { engine::Bus::Listen<MyGAEvent>(this); }
void MyGAManager::OnDisabled() { engine::Bus::Unlisten<MyGAEvent>(this); }

engine::Routine MyGAManager::Loading() {
  LoadCheckPointData();
  engine::Until loaded([this] { return isCheckPointDataLoaded_; });  // named: see network_manager.cpp
  co_await loaded;
}

void MyGAManager::LoadCheckPointData() {
  isCheckPointDataLoaded_ = false;
  bool loaded = false;
  if (engine::Engine::Get().Prefs().HasKey(kKey)) {
    try {
      if (!checkPointData) checkPointData.emplace();
      JsonHandle::JsonLoadPrefs(&*checkPointData, kKey, false);
      loaded = true;
    } catch (const std::exception& e) {
      engine::log::Error("MyGAManager Error loading tut data: {}", e.what());
    }
  }
  // Reached with no saved key or after a failed read; the first-time value then replaces both the
  // stored data and any half-filled object.
  if (!loaded) SaveCheckPointFirstTime();
  engine::log::Info("MyGAManager Loading check point data suscessfully");
  isCheckPointDataLoaded_ = true;
}

void MyGAManager::OnBusEvent(const MyGAEvent& e) {
  switch (e.EventType) {
    case MyGAEventType::LogPlayCheckPoint: CheckPlayTime(); break;
    case MyGAEventType::LogTutorialCheckPoint: LogCheckPoint(e.Path, e.CheckPoint); break;
  }
}

// Play counts between the listed ones log nothing: 4 gives 33, 5 to 8 give nothing, 9 gives 34.
std::optional<int> MyGAManager::PlayCheckPoint(int playCount) {
  switch (playCount) {
    case 1: return 30;
    case 2: return 31;
    case 3: return 32;
    case 4: return 33;
    case 9: return 34;
    case 14: return 35;
    case 19: return 36;
    default: return {};
  }
}

void MyGAManager::CheckPlayTime() {
  if (const std::optional<int> checkPoint = PlayCheckPoint(UserDataService::GetPlayCount())) LogCheckPoint(0, *checkPoint);
}

bool MyGAManager::CanLogCheckPoint(int path, int checkPoint) const {
  const std::string text = checkPointData ? checkPointData->CheckPoint : std::string();
  const std::size_t split = text.find('_');
  std::optional<int> savedPath, savedCheckPoint;
  if (split != std::string::npos && text.find('_', split + 1) == std::string::npos) {
    savedPath = ReadInt(std::string_view(text).substr(0, split));
    savedCheckPoint = ReadInt(std::string_view(text).substr(split + 1));
  }
  if (!savedPath || !savedCheckPoint) {
    engine::log::Warn("Invalid checkpoint data.");
    return false;
  }
  // Path decides first, then checkpoint: with "00_31" saved, (0, 32) and (1, 0) pass, while (0,
  // 31) and (0, 30) are refused.
  return *savedPath < path || (*savedPath == path && *savedCheckPoint < checkPoint);
}

void MyGAManager::LogCheckPoint(int path, int checkPoint) {
  if (!CanLogCheckPoint(path, checkPoint)) return;
  engine::log::Info("{0} Log check point {1}_{2}", "MyGAManager", path, checkPoint);
  SaveCheckPoint(path, checkPoint);
  Kestal::GAManager::Checkpoint(path, checkPoint);
}

void MyGAManager::SaveCheckPoint(int path, int checkPoint) {
  if (!checkPointData) checkPointData.emplace();
  // Two numbers joined by one underscore is the form CanLogCheckPoint parses; with any other
  // layout it refuses every checkpoint.
  checkPointData->SetCheckPoint(fmt::format("{:02d}_{:02d}", path, checkPoint));
  Save();
}

void MyGAManager::SaveCheckPointFirstTime() {
  checkPointData.emplace(CheckPointData::kFirstTime);
  Save();
}

// Dereferences checkPointData, so a caller must have filled it first; both callers make sure of
// that with emplace.
void MyGAManager::Save() { JsonHandle::JsonSavePrefs(&*checkPointData, kKey, false); }
