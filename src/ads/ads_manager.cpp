// The ads manager's tables, start-up and loading.
#include "ads/ads_manager.h"

#include <stdexcept>

#include "ads/ads_manager_table.h"
#include "foundation/singletons/base_exception.h"
#include "foundation/threading/main_thread_dispatcher.h"
#include "services/consent_flow.h"

namespace Kestal::Ads {

engine::Routine AdsManager::OnFirstFrame() {
  co_await SingletonServiceManager<AdsManager>::OnFirstFrame();
  // The subscriptions below and the wait that follows both come after this call, so the dispatcher
  // exists before a report can need it.
  Utilities::MainThreadDispatcher::Instance();  // handlers post to it from any thread
  waitInterval = engine::RealSeconds(readyCheckInterval);
  if (adsMediations.empty()) {
    engine::log::Error("AdsManager: adsMediations is empty");
    co_return;
  }
  // Subscribing comes before the consent wait and the activation, so a report raised during a
  // provider's start-up already finds the manager listening.
  for (AdFormat format : kAdFormats) SetupEvents(RowOf(format));
  co_await ConsentFlow::WaitConsentFlowComplete();
  // The wait above can span many frames, so each reference is checked again and a provider
  // destroyed meanwhile is passed over.
  for (const auto& mediation : adsMediations)
    if (auto* m = mediation.TryGet()) m->Owner().SetActive(true);
}

// Makes one subscription per provider and handler: two providers and the Banner row's six handlers
// give twelve. The lambdas keep references to the row and handler, so both must outlive the
// providers' callbacks; rows from RowOf have static storage and do.
void AdsManager::SetupEvents(const AdsFormatRow& row) {
  engine::log::Info("{}", row.setupLog);
  for (const auto& mediation : adsMediations) {
    AdEventCallbacks& bundle = mediation->Callbacks(row.format);
    for (const AdsHandlerRow& handler : row.handlers)
      bundle.Subscribe(handler.report, [this, &row, &handler](const AdReportInfo& r) { Handle(row, handler, r); });
  }
}

// Erasing first lets a repeated id replace its old unit. A routine already loading the old unit
// holds its own shared pointer and finishes with that one.
void AdsManager::AddNew(AdFormat format, const std::string& id, std::shared_ptr<AdUnitInfo> unit) {
  UnitTable& table = Instance().*RowOf(format).units;
  table.erase(id);
  if (!id.empty()) table.emplace(id, std::move(unit));
}

std::shared_ptr<AdUnitInfo> AdsManager::Lookup(AdFormat format, const std::string& id) {
  const AdsFormatRow& row = RowOf(format);
  const UnitTable& table = this->*row.units;
  auto it = table.find(id);
  // An entry holding a null unit counts as missing, so callers can use the result without a null
  // check.
  if (it == table.end() || !it->second)
    throw std::out_of_range(fmt::format("AdsManager:Get{}AdUnitInfo: AdUnit \"{}\" not found", row.name, id));
  return it->second;
}

void AdsManager::Load(AdFormat format, const std::string& id) {
  AdsManager& self = Instance();
  self.StartRoutine(self.Internal_Load(format, id));
}

// The id is taken by value because the routine goes on after Load has returned and the caller's
// string may be gone.
engine::Routine AdsManager::Internal_Load(AdFormat format, std::string id) {
  const AdsFormatRow& row = RowOf(format);
  const std::string name = fmt::format("AdsManager:Internal_Load{}Ad: ", row.name);
  std::shared_ptr<AdUnitInfo> unit = Lookup(format, id);
  if (unit->isLoading) {
    engine::log::Warn("{}Ad \"{}\" on loading", name, id);
    co_return;
  }
  // Set before the retry delay, so a second request arriving during the back-off is dropped
  // instead of starting a parallel load.
  unit->isLoading = true;
  if (id.empty()) {
    engine::log::Write(row.emptyIdIsError ? engine::log::Level::Error : engine::log::Level::Warn,
                       name + "ad unit id is null or empty");
    unit->isLoading = false;
    co_return;
  }
  if (row.Called()) engine::log::Info("{}start to load", name);
  AdsMediation& mediation = unit->adsMediation.Get();
  if (mediation.IsAdReady(format, id)) {
    unit->isLoading = false;
    co_return;
  }
  co_await engine::Seconds(unit->GetAdRetryDelay());
  engine::log::Info("{}{}", row.loadingPrefix, id);
  engine::Routine load = unit->adsMediation->LoadAd(format, id);
  co_await Refusable(std::move(load));
}

// Catches only BaseException; anything else thrown by the request passes on to whoever awaits this
// routine.
engine::Routine AdsManager::Refusable(engine::Routine request) {
  try {
    co_await request;
  } catch (const Kestal::Exception::BaseException& refused) {
    engine::log::Error("{}", refused.what());
  }
}

void AdsManager::ShowView(AdFormat format, const std::string& id, bool isShow) {
  const char* operation = format == AdFormat::Banner ? "ShowBanner" : "ShowMRec";
  engine::log::Info("{}:{}: {}", "AdsManager", operation, isShow ? "True" : "False");
  // Checked before Lookup, which would throw for an id that is not in the table.
  if (id.empty()) {
    engine::log::Warn("AdsManager:{}: ad unit id is null or empty", operation);
    return;
  }
  AdsManager& self = Instance();
  AdsMediation& mediation = self.Lookup(format, id)->adsMediation.Get();
  self.StartRoutine(Refusable(format == AdFormat::Banner ? mediation.ShowBanner(id, isShow) : mediation.ShowMRec(id, isShow)));
}

// An unregistered id throws to the caller before a routine starts, and then neither callback runs.
void AdsManager::ShowNativeAd(engine::Ref<NativeAdView> adView, const std::string& id, Action onLoaded,
                              Action onLoadFailed) {
  AdsManager& self = Instance();
  AdsMediation& mediation = self.Lookup(AdFormat::Native, id)->adsMediation.Get();
  self.StartRoutine(Refusable(mediation.LoadNativeAd(adView, id, std::move(onLoaded), std::move(onLoadFailed))));
}

void AdsManager::OnAdsMediationReady(AdsMediation* mediation) {
  engine::log::Info("{}:OnAdsMediationReady: {} init succeed", "AdsManager", mediation->FullClassName());
  Instance().onAdsMediationReady.Raise(mediation);
}

// Without a manager instance the gates still get a step of one second, the same as the default
// readyCheckInterval.
engine::RealSeconds AdsManager::WaitInterval() {
  if (AdsManager* self = TryInstance()) return self->waitInterval;
  return engine::RealSeconds(1);
}

}  // namespace Kestal::Ads
