/*
 * Holds what the rest of the mediation code builds on: start-up, the unit records, the subscriber
 * lists and the single instance behind Mediation(). Initialize only posts the start, so loads and
 * shows requested before that task runs are refused as not initialised. Units are identified by
 * format and id together; Find only looks, while Seen adds a record when there is none. Ad events
 * leave through Raise, which reads the subscriber list when its posted task runs.
 */
#include <cctype>
#include <cstdlib>

#include "engine/core/log.h"
#include "platform/local/mediation_local.h"
#include "platform/local/service_loop.h"
#include "platform/services_config.h"

namespace platform::ads {

const char* FormatText(MediationFormat format) {
  switch (format) {
    case MediationFormat::AppOpen: return "APPOPEN";
    case MediationFormat::Banner: return "BANNER";
    case MediationFormat::Interstitial: return "INTER";
    case MediationFormat::MRec: return "MREC";
    case MediationFormat::Rewarded: return "REWARDED";
  }
  // Reached only by a value outside the enumerators above.
  return "";
}

local::HouseAdFormat HouseFormat(MediationFormat format) {
  switch (format) {
    case MediationFormat::AppOpen: return local::HouseAdFormat::AppOpen;
    case MediationFormat::Banner: return local::HouseAdFormat::Banner;
    case MediationFormat::Interstitial: return local::HouseAdFormat::Interstitial;
    case MediationFormat::MRec: return local::HouseAdFormat::MRec;
    case MediationFormat::Rewarded: return local::HouseAdFormat::Rewarded;
  }
  return local::HouseAdFormat::Interstitial;
}

// The first variable that is set and not empty decides, even when it names no country: LC_ALL=C
// gives "US" although LANG may be en_GB.
std::string DeviceCountry() {
  // "en_GB.UTF-8" -> "GB"
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    const std::string locale(value);
    const auto bar = locale.find('_');
    // Two characters must follow the bar. In "en_GB.UTF-8" bar is 2 and 5 is within the 11
    // characters; "en_G" has only 4, so it falls back to "US".
    if (bar == std::string::npos || bar + 3 > locale.size()) break;
    std::string country = locale.substr(bar + 1, 2);
    // The cast matters because isalpha is undefined for a negative char.
    if (!std::isalpha(static_cast<unsigned char>(country[0])) || !std::isalpha(static_cast<unsigned char>(country[1]))) break;
    for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return country;
  }
  return "US";
}

void LocalMediation::Subscribe(MediationFormat format, MediationCallbacks callbacks) {
  // The enumerator's value is the index, so a further format also needs a larger callbacks_ array.
  callbacks_[static_cast<int>(format)].push_back(std::move(callbacks));
}

void LocalMediation::OnInitialized(std::function<void(const MediationConfiguration&)> handler) {
  // Handlers run when the posted start reaches them, so they have to be registered before that.
  onInitialized_.push_back(std::move(handler));
}

void LocalMediation::Initialize() {
  // Only Reset clears this flag, so a start that failed is not tried again by a second call.
  if (starting_) {
    engine::log::Warn("Mediation: Initialize called again; the first call stands");
    return;
  }
  starting_ = true;
  local::Post([this] {
    configuration_.isSuccessfullyInitialized = !Services().Fails("mediation");
    configuration_.countryCode = DeviceCountry();
    // Set before the handlers run, so that they can load ads straight away.
    initialized_ = configuration_.isSuccessfullyInitialized;
    if (initialized_)
      engine::log::Info("Mediation: initialised, house ads of {} creatives", local::HouseAds().size());
    else
      engine::log::Error("Mediation: did not start (services.json lists \"mediation\" under \"failed_start\")");
    // The size is read on each turn, so a handler registered during this loop is reached too.
    for (std::size_t i = 0; i < onInitialized_.size(); ++i)
      if (onInitialized_[i]) onInitialized_[i](configuration_);
  });
}

// The result stays valid only until units_ grows or is reset, so do not keep it across a call to
// Seen or in a posted task.
LocalMediation::Unit* LocalMediation::Find(MediationFormat format, const std::string& unit) {
  for (Unit& u : units_)
    if (u.format == format && u.id == unit) return &u;
  return nullptr;
}

const LocalMediation::Unit* LocalMediation::Find(MediationFormat format, const std::string& unit) const {
  // The cast lets both overloads share one search, which changes nothing.
  return const_cast<LocalMediation*>(this)->Find(format, unit);
}

LocalMediation::Unit& LocalMediation::Seen(MediationFormat format, const std::string& unit) {
  if (Unit* u = Find(format, unit)) return *u;
  Unit& u = units_.emplace_back();
  u.format = format;
  u.id = unit;
  return u;
}

MediationAdInfo LocalMediation::Info(const Unit& unit, const std::string& placement) const {
  return {unit.id, FormatText(unit.format), kNetwork, placement, unit.revenue, kPrecision};
}

void LocalMediation::Raise(MediationFormat format, std::function<void(const MediationCallbacks&)> call) {
  // The format and call are captured by value because the task outlives this function. A
  // subscriber added before the task runs also gets the event.
  local::Post([this, format, call = std::move(call)] {
    const auto& list = callbacks_[static_cast<int>(format)];
    for (std::size_t i = 0; i < list.size(); ++i) call(list[i]);
  });
}

void LocalMediation::RaiseLoadFailed(MediationFormat format, const std::string& unit, int code, const std::string& message) {
  // For an interstitial "main" without fill, the last text reads "HouseAds: No Fill (INTER main)".
  const MediationErrorInfo error{code, message, std::string("HouseAds: ") + message + " (" + FormatText(format) + " " + unit + ")"};
  Raise(format, [unit, error](const MediationCallbacks& c) {
    if (c.onLoadFailed) c.onLoadFailed(unit, error);
  });
}

LocalMediation& LocalMediationSdk() {
  // Posted tasks keep a pointer to this object, so it must stay in place; Reset assigns over it
  // instead of replacing it.
  static LocalMediation sdk;
  return sdk;
}

MediationSdk& Mediation() { return LocalMediationSdk(); }

}  // namespace platform::ads
