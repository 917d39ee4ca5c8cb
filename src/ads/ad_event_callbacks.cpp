/*
 * Fits one handler type onto ten subscriber lists of different signatures. Subscribe wraps the
 * handler in a lambda shaped like the chosen list, and that lambda builds a fresh AdReportInfo on
 * each raise.
 */
#include "ads/ad_event_callbacks.h"

namespace Kestal::Ads {

void AdEventCallbacks::Subscribe(AdCallback report, std::function<void(const AdReportInfo&)> handler) {
  // The handler is captured by copy, so a subscription stays usable after Subscribe returns. The
  // failed form also passes the error on, which fills errorInfo.
  auto plain = [handler](Id id) { handler(AdReportInfo(id)); };
  auto failed = [handler](Id id, const AdErrorInfo& e) { handler(AdReportInfo(id, e)); };
  switch (report) {
    case AdCallback::Loaded: return _onAdLoadedEvent.Add(plain);
    case AdCallback::LoadFailed: return _onAdLoadFailedEvent.Add(failed);
    case AdCallback::Displayed: return _onAdDisplayedEvent.Add(plain);
    case AdCallback::FailedToDisplay: return _onAdFailedToDisplayEvent.Add(failed);
    case AdCallback::Clicked: return _onAdClickedEvent.Add(plain);
    case AdCallback::Impression:
      return _onAdImpressionEvent.Add([handler](Id id, const AdRevenueInfo& r) { handler(AdReportInfo(id, r)); });
    case AdCallback::Closed: return _onAdClosedEvent.Add(plain);
    case AdCallback::ReceivedReward:
      return _onAdReceivedRewardEvent.Add([handler](Id id, const AdReward&) { handler(AdReportInfo(id)); });
    case AdCallback::Expanded: return _onAdExpandedEvent.Add(plain);
    case AdCallback::Collapsed: return _onAdCollapsedEvent.Add(plain);
  }
}

}  // namespace Kestal::Ads
