// The ads manager's readiness checks and shows of the full-screen formats.
#include "ads/ads_manager.h"
#include "ads/ads_manager_table.h"
#include "foundation/threading/main_thread_dispatcher.h"

namespace Kestal::Ads {

bool AdsManager::IsReady(AdFormat format, const std::string& id) {
  const AdsFormatRow& row = RowOf(format);
  if (id.empty()) {
    engine::log::Warn("AdsManager:Is{}AdReady: ad unit id is null or empty", row.name);
    return false;
  }
  AdsManager& self = Instance();
  const bool held = self.Lookup(format, id)->adsMediation->IsAdReady(format, id);
  const float now = static_cast<float>(engine::Time().FixedTime());
  const float unlock = self.*row.unlock;
  // With an unlock time of 30, app-open passes at exactly 30.0, while the other formats must wait
  // for the first fixed step beyond it.
  if (format == AdFormat::AppOpen) return held && now >= unlock && !self.skipAppOpenAdOnNextShowRequest;
  return held && now > unlock;
}

bool AdsManager::ShowFullScreen(AdFormat format, const std::string& placement, const std::string& id, Action success,
                                Action preShow) {
  const AdsFormatRow& row = RowOf(format);
  AdsManager& self = Instance();
  if (row.Called()) {
    engine::log::Info("AdsManager:Show{}Ad", row.name);
    (self.*row.call).Raise(placement);
  }
  engine::Ref<AdsMediation> mediation = self.Lookup(format, id)->adsMediation;
  const bool appOpen = format == AdFormat::AppOpen;
  // Not ready can mean no ad, a pacing lock or, for app-open, the skip flag.
  if (!IsReady(format, id)) {
    engine::log::Info("{}", fmt::format(fmt::runtime(row.notReady), id));
    // The refused request uses up the skip, so it blocks one app-open request and not the ones
    // after it.
    if (appOpen) self.skipAppOpenAdOnNextShowRequest = false;
    if (row.notAvailable) (self.*row.notAvailable).Raise(id);
    // If only pacing refused the show, the provider still holds its ad and no load is started.
    if (!mediation->IsAdReady(format, id)) Load(format, id);
    return false;
  }
  engine::log::Info("{}", fmt::format(fmt::runtime(row.readyToShow), id));
  self.skipAppOpenAdOnNextShowRequest = !appOpen;
  // Stored before the show is posted, so the action is in place when the reward report comes.
  if (format == AdFormat::Rewarded) self.rewardAdsAction = std::move(success);
  // Everything is captured by value, as the caller has returned by then. The pre-show action runs
  // even if the provider has been destroyed in the meantime.
  Utilities::MainThreadDispatcher::RunOnMainThread([mediation, format, id, placement, preShow = std::move(preShow)] {
    if (preShow) preShow();
    if (auto* m = mediation.TryGet()) m->ShowAd(format, id, placement);
  });
  return true;
}

}  // namespace Kestal::Ads
