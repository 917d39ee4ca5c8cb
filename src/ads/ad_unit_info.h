#pragma once
// AdUnitInfo: the ads manager's state for one ad unit: the provider that serves it, the load
// failures since its last successful load, and whether a load is under way. Main thread only.

#include "engine/core/object.h"

namespace Kestal::Ads {

class AdsMediation;

class AdUnitInfo {
 public:
  engine::Ref<AdsMediation> adsMediation;
  int currentNumberOfRetries = 0;
  int maximumNumberOfRetries = 5;  // caps the delay's exponent, not the number of retries
  bool isLoading = false;

  AdUnitInfo() = default;
  AdUnitInfo(engine::Ref<AdsMediation> mediation, int maximumRetries)
      : adsMediation(mediation), maximumNumberOfRetries(maximumRetries) {}

  // Counts one load result: back to 0 on success, one more failure otherwise; not loading.
  void CountAdRetryAttempt(bool reset) {
    currentNumberOfRetries = reset ? 0 : currentNumberOfRetries + 1;
    isLoading = false;
  }
  // Seconds to wait before the next load: 0 before any failure, else 2^min(cap, failures).
  int GetAdRetryDelay() const {
    if (currentNumberOfRetries <= 0) return 0;
    const int exponent = currentNumberOfRetries < maximumNumberOfRetries ? currentNumberOfRetries : maximumNumberOfRetries;
    return 1 << (exponent < 0 ? 0 : exponent > 30 ? 30 : exponent);
  }
};

}  // namespace Kestal::Ads
