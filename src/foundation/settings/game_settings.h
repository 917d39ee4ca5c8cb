#pragma once
// GameSettings: what the build and remote configuration may tune. Each field's name is its
// remote-configuration key and its key in "GameSettings.json"; the field order is the file's
// member order and the order remote configuration visits them.
//
// Values pass three stages in a run: the shipped table's, the data folder's file overlaid when
// the record loads, and remote configuration's (which also saves the file for the next run).

#include <string>

#include "foundation/settings/singleton_data_asset.h"

namespace Kestal::Core {

class GameSettings : public SingletonDataAsset<GameSettings> {
 public:
  int inter_ad_countdown = 45;
  int appopen_ad_countdown = 10;
  int first_inter_ad_countdown = 90;
  int rewarded_reset_inter_ad_countdown = 90;
  int preparation_countdown = 180;
  bool break_time = false;
  int break_time_countdown = 60;
  int break_time_camping = 5;
  bool require_network = false;
  int rate_app_after_play_time = 3;
  int custom_body_price = 150;
  std::string admob_inter_id = "house-inter-secondary";
  std::string admob_reward_id = "house-rewarded-secondary";

  std::string FileName() const override { return "GameSettings.json"; }
  void OnLoaded() override;

  static auto Fields() {
    return std::tuple{JSON_FIELD(GameSettings, inter_ad_countdown),
                      JSON_FIELD(GameSettings, appopen_ad_countdown),
                      JSON_FIELD(GameSettings, first_inter_ad_countdown),
                      JSON_FIELD(GameSettings, rewarded_reset_inter_ad_countdown),
                      JSON_FIELD(GameSettings, preparation_countdown),
                      JSON_FIELD(GameSettings, break_time),
                      JSON_FIELD(GameSettings, break_time_countdown),
                      JSON_FIELD(GameSettings, break_time_camping),
                      JSON_FIELD(GameSettings, require_network),
                      JSON_FIELD(GameSettings, rate_app_after_play_time),
                      JSON_FIELD(GameSettings, custom_body_price),
                      JSON_FIELD(GameSettings, admob_inter_id),
                      JSON_FIELD(GameSettings, admob_reward_id)};
  }
};

}  // namespace Kestal::Core
