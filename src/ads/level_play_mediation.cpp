/*
 * Answers app-open and native requests without an SDK: each logs a warning and finishes at once,
 * without entering the start-up gate.
 */
#include "ads/level_play_mediation.h"

namespace Kestal::Ads {

void LevelPlayMediation::ShowAppOpenAd(const std::string&) {
  engine::log::Warn("LevelPlayMediation:ShowAppOpenAd: do nothing");
}

engine::Routine LevelPlayMediation::LoadAppOpenAd(std::string) {
  engine::log::Warn("LevelPlayMediation:LoadAppOpenAd: do nothing");
  co_return;
}

engine::Routine LevelPlayMediation::LoadNativeAd(engine::Ref<NativeAdView>, std::string, Action, Action onLoadFailed) {
  engine::log::Warn("LevelPlayMediation:LoadNativeAd: do nothing");
  // Only the failure action runs; onLoaded is left unnamed because no native ad can arrive.
  if (onLoadFailed) onLoadFailed();
  co_return;
}

void LevelPlayMediation::OnQuit() { engine::log::Info("AdsMediation: OnApplicationQuit"); }

}  // namespace Kestal::Ads
