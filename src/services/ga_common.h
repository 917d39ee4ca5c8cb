/*
 * Supplies compile-time event names that the ad handlers in ga_manager_ads.cpp pass, under the
 * alias Events, to GAManager's Impression, UnitEvent, ErrorEvent and CallEvent helpers. The text
 * reaches the analytics port unchanged, so editing a value changes the event that analytics
 * receives, while renaming a member affects only the code.
 */
#pragma once
// The analytics bridge's names: the ad events it sends (GACommonEvents) and four user-property
// names that nothing sets yet (GACommonProperties).

namespace Kestal {

struct GACommonEvents {
  static constexpr const char* ad_appopen_impression = "ad_appopen_impression";
  static constexpr const char* ad_banner_impression = "ad_banner_impression";
  // Carries the placement, unlike the load, show and click events below, which carry the ad unit
  // id.
  static constexpr const char* ad_inter_call = "ad_inter_call";
  static constexpr const char* ad_inter_load_success = "ad_inter_load_success";
  // Carries error_code and error_msg beside the unit id, as does ad_inter_show_fail.
  static constexpr const char* ad_inter_load_fail = "ad_inter_load_fail";
  static constexpr const char* ad_inter_show_success = "ad_inter_show_success";
  static constexpr const char* ad_inter_show_fail = "ad_inter_show_fail";
  static constexpr const char* ad_inter_click = "ad_inter_click";
  static constexpr const char* ad_inter_impression = "ad_inter_impression";
  static constexpr const char* ad_mrec_impression = "ad_mrec_impression";
  static constexpr const char* ad_native_load_success = "ad_native_load_success";
  static constexpr const char* ad_native_load_fail = "ad_native_load_fail";
  static constexpr const char* ad_native_impression = "ad_native_impression";
  // Named for a click, holds the completion event's name, and no operation sends it.
  static constexpr const char* ad_native_click = "ad_native_complete";
  static constexpr const char* ad_rewarded_call = "ad_rewarded_call";
  static constexpr const char* ad_rewarded_load_success = "ad_rewarded_load_success";
  static constexpr const char* ad_rewarded_load_fail = "ad_rewarded_load_fail";
  static constexpr const char* ad_rewarded_show_success = "ad_rewarded_show_success";
  static constexpr const char* ad_rewarded_show_fail = "ad_rewarded_show_fail";
  static constexpr const char* ad_rewarded_click = "ad_rewarded_click";
  static constexpr const char* ad_rewarded_complete = "ad_rewarded_complete";
  static constexpr const char* ad_rewarded_impression = "ad_rewarded_impression";
  // Sent in addition to the format's own event for every format's impression; it has the six
  // revenue parameters plus placement and country_code, eight in all.
  static constexpr const char* ad_impression_kestal_max = "ad_impression_kestal_max";
};

struct GACommonProperties {
  static constexpr const char* user_type = "user_type";
  static constexpr const char* play_count = "play_count";
  static constexpr const char* ads_watched = "ads_watched";
  static constexpr const char* gold_balance = "gold_balance";
};

}  // namespace Kestal
