#pragma once
// Each local service's own reset, which ResetServices (reset_services.h) runs in turn.

namespace platform::local {

void ResetConsent();
void ResetAnalytics();
void ResetAttribution();
void ResetRemoteConfig();
void ResetNetwork();

}  // namespace platform::local
