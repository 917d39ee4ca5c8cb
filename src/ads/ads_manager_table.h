#pragma once
// The ads manager's per-format table: everything in which the six formats differ, so that the
// tables, loads, readiness, shows and handlers are each written once.

#include <atomic>
#include <vector>

#include "ads/ads_manager.h"

namespace Kestal::Ads {

// One provider report that the manager listens to: its event and the prefix of its log lines.
struct AdsHandlerRow {
  AdCallback report;
  AdsManager::ReportEvent AdsManager::*event;
  const char* logPrefix;
};

struct AdsFormatRow {
  AdFormat format;
  const char* name;  // as in the operations' names: "AppOpen" for IsAppOpenAdReady
  AdsManager::UnitTable AdsManager::*units;
  const char* setupLog;
  std::vector<AdsHandlerRow> handlers;  // in subscription order
  // Full-screen formats only; views have no unlock time and no load of their own.
  std::atomic<float> AdsManager::*unlock = nullptr;
  AdsManager::TextEvent AdsManager::*call = nullptr;          // raised with the placement
  AdsManager::TextEvent AdsManager::*notAvailable = nullptr;  // raised with the unit id
  const char* notReady = nullptr;                             // fmt pattern, {} the id
  const char* readyToShow = nullptr;                          // fmt pattern, {} the id
  const char* loadingPrefix = nullptr;
  bool emptyIdIsError = true;

  bool FullScreen() const { return unlock != nullptr; }
  // Interstitial and rewarded: announced by a call event, reloaded after a failed show, and
  // their impressions log no revenue line.
  bool Called() const { return call != nullptr; }
};

const AdsFormatRow& RowOf(AdFormat format);

}  // namespace Kestal::Ads
