#pragma once
// AdEventCallbacks: how a provider reports one format to the ads manager. Each field is a list of
// subscribers; the manager builds them once at start-up, providers raise them from whatever
// thread their SDK reports on.

#include <functional>
#include <string>

#include "ads/ad_format.h"
#include "ads/ad_records.h"
#include "ads/multicast.h"

namespace Kestal::Ads {

class AdEventCallbacks {
 public:
  using Id = const std::string&;

  Multicast<Id> _onAdLoadedEvent;
  Multicast<Id, const AdErrorInfo&> _onAdLoadFailedEvent;
  Multicast<Id> _onAdDisplayedEvent;
  Multicast<Id, const AdErrorInfo&> _onAdFailedToDisplayEvent;
  Multicast<Id> _onAdClickedEvent;
  Multicast<Id, const AdRevenueInfo&> _onAdImpressionEvent;
  Multicast<Id> _onAdClosedEvent;
  Multicast<Id, const AdReward&> _onAdReceivedRewardEvent;
  Multicast<Id> _onAdExpandedEvent;
  Multicast<Id> _onAdCollapsedEvent;

  // Subscribes `handler` to one report, seen as the report record the ads manager hands on (a
  // reward's label and amount are dropped).
  void Subscribe(AdCallback report, std::function<void(const AdReportInfo&)> handler);
};

}  // namespace Kestal::Ads
