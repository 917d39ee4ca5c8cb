#pragma once
// CheckPointData: the highest analytics checkpoint sent on this device, as "PP_CC" (path and
// checkpoint, each padded with "0" to at least two digits). Stored under "CheckPointData".

#include <string>
#include <tuple>
#include <utility>

#include "engine/core/json_record.h"

class CheckPointData {
 public:
  static constexpr const char* kFirstTime = "00_00";

  std::string CheckPoint = kFirstTime;

  CheckPointData() = default;
  explicit CheckPointData(std::string checkPoint) : CheckPoint(std::move(checkPoint)) {}
  void SetCheckPoint(std::string checkPoint) { CheckPoint = std::move(checkPoint); }

  static auto Fields() { return std::tuple{JSON_FIELD(CheckPointData, CheckPoint)}; }
};
