// The ads manager's handlers of provider reports: one body for every format and report.
#include "ads/ads_manager.h"
#include "ads/ads_manager_table.h"
#include "ads/main_thread.h"

namespace Kestal::Ads {
namespace {

using Utilities::MainThreadDispatcher;

// Reports that change unit state or start a load, which only the main thread may do.
bool NeedsMainThread(const AdsFormatRow& row, AdCallback report) {
  switch (report) {
    case AdCallback::Loaded:
    // Only full-screen formats count retries on a load outcome; for the others the report is just
    // logged and raised, so it stays on its own thread.
    case AdCallback::LoadFailed: return row.FullScreen();
    case AdCallback::Closed: return true;
    case AdCallback::FailedToDisplay: return row.Called();
    default: return false;
  }
}

}  // namespace

// Updates state and starts any reload before raising the event, so listeners run after the
// manager's own handling. A report moved to the main thread enters here again from the top.
void AdsManager::Handle(const AdsFormatRow& row, const AdsHandlerRow& handler, const AdReportInfo& report) {
  // The report is copied because the caller's object may not outlive this call; row and handler
  // are table entries and can be held by reference.
  if (NeedsMainThread(row, handler.report) && !OnMainThread())
    return OnMainThreadNowOrNext([this, &row, &handler, report] { Handle(row, handler, report); });
  const std::string& id = report.adUnitId;
  const char* prefix = handler.logPrefix;
  switch (handler.report) {
    case AdCallback::Loaded:
      engine::log::Info("{}{}", prefix, id);
      if (row.FullScreen()) Lookup(row.format, id)->CountAdRetryAttempt(true);
      break;
    case AdCallback::LoadFailed:
    case AdCallback::FailedToDisplay:
      engine::log::Warn("{}{}", prefix, id);
      engine::log::Warn("{}{}", prefix, report.errorInfo ? report.errorInfo->ToJson().dump() : "null");
      if (handler.report == AdCallback::LoadFailed && row.FullScreen()) {
        // The failure is counted before Load, so the delay its routine asks for already includes
        // this attempt.
        Lookup(row.format, id)->CountAdRetryAttempt(false);
        Load(row.format, id);
      } else if (handler.report == AdCallback::FailedToDisplay && row.Called()) {
        Load(row.format, id);
      }
      break;
    case AdCallback::Clicked:
      engine::log::Info("{}{}", prefix, id);
      // Clicks are not moved to the main thread; the flag is atomic and can be set from the
      // report's thread.
      if (!row.FullScreen()) skipAppOpenAdOnNextShowRequest = true;
      break;
    case AdCallback::Impression:
      engine::log::Info("{}{}", prefix, id);
      if (!row.Called() && report.adRevenueInfo) engine::log::Info("{}{}", prefix, report.adRevenueInfo->ToJson().dump());
      break;
    case AdCallback::Closed:
      engine::log::Info("{}{}", prefix, id);
      Load(row.format, id);
      break;
    case AdCallback::ReceivedReward:
      engine::log::Info("{}{}", prefix, id);
      // One show pays once: the action is taken out when it runs.
      MainThreadDispatcher::RunOnMainThread([this] {
        // The member is emptied before the action runs, so a second reward report finds nothing to
        // pay, and an action that starts another rewarded show can store a new one without losing
        // it.
        if (Action pay = std::exchange(rewardAdsAction, nullptr)) pay();
      });
      break;
    // Displayed, Expanded and Collapsed end here: they change no state and are only logged and
    // raised.
    default: engine::log::Info("{}{}", prefix, id);
  }
  (this->*handler.event).Raise(report);
}

}  // namespace Kestal::Ads
