#pragma once
// MyGAManager: forwards analytics checkpoints (MyGAEvent, and direct LogCheckPoint calls) to
// GAManager::Checkpoint, but only a pair (path, checkpoint) that lies strictly beyond the highest
// pair sent so far on this device, compared by number, path first. The highest pair is stored
// under "CheckPointData" before the event is sent, so each checkpoint goes out at most once per
// installation and never after a later one.
//
// Play checkpoints map the profile's play count 1, 2, 3, 4, 9, 14, 19 to 30..36; other counts
// send nothing. A stored record that is not JSON is replaced by "00_00" (with an error line); one
// that reads but is not two whole numbers joined by "_" blocks every checkpoint, with a warning
// each time, until it is replaced. Listens while enabled. Main thread only.

#include <optional>
#include <string>

#include "events/my_ga_event.h"
#include "foundation/singletons/singleton.h"
#include "services/check_point_data.h"

class MyGAManager : public Singleton<MyGAManager> {
 public:
  static constexpr const char* kKey = "CheckPointData";

  std::optional<CheckPointData> checkPointData;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnBusEvent(const MyGAEvent& e);

  bool IsCheckPointDataLoaded() const { return isCheckPointDataLoaded_; }
  void LogCheckPoint(int path, int checkPoint);
  bool CanLogCheckPoint(int path, int checkPoint) const;
  void CheckPlayTime();
  void SaveCheckPoint(int path, int checkPoint);
  void SaveCheckPointFirstTime();

  // The checkpoint for a play count, or nothing.
  static std::optional<int> PlayCheckPoint(int playCount);

 private:
  engine::Routine Loading();
  void LoadCheckPointData();
  void Save();

  bool isCheckPointDataLoaded_ = false;
};
