#include "platform/local/reset_services.h"

#include "platform/local/full_screen_show.h"
#include "platform/local/house_ads.h"
#include "platform/local/journal.h"
#include "platform/local/mediation_local.h"
#include "platform/local/mobile_ads_local.h"
#include "platform/local/service_loop.h"
#include "platform/local/service_resets.h"
#include "platform/services_config.h"

namespace platform::local {

void ResetServices() {
  // Threads first, so that nothing they run can post or write after the reset.
  ResetNetwork();
  ResetRemoteConfig();
  ads::LocalMobileAdsSdk().Reset();
  FlushJournals();
  DropPosted();
  ads::LocalMediationSdk().Reset();
  ResetFullScreenAd();
  ResetConsent();
  ResetAnalytics();
  ResetAttribution();
  ReloadServices();
  InstallScreens(nullptr);
  ResetHouseAdTurn();
}

}  // namespace platform::local
