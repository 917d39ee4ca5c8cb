/*
 * Funnels every static analytics call into two local helpers, Send for events and SendProperty for
 * user properties. Both ask Ready first, which defers to FirebaseManager, and only then touch the
 * analytics port. The public overloads merely convert their argument to a parameter value, or to
 * text for a property, so a new overload should go through the same helpers to keep the gate.
 */
#include "services/ga_manager.h"

#include <fmt/format.h>

#include "services/firebase_manager.h"
#include "services/service_ports.h"

namespace Kestal {
namespace {

void Send(const std::string& eventName, const AnalyticsParameters& parameters) {
  if (!GAManager::Ready()) return;
  AnalyticsPort().LogEvent(eventName, parameters);
}

void SendProperty(const std::string& name, const std::string& value) {
  if (!GAManager::Ready()) return;
  AnalyticsPort().SetUserProperty(name, value);
}

}  // namespace

bool GAManager::Ready() { return FirebaseManager::Ready(); }

void GAManager::LogEvent(const std::string& eventName) { Send(eventName, {}); }
void GAManager::LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& value) {
  Send(eventName, {{parameterName, value}});
}
void GAManager::LogEvent(const std::string& eventName, const std::string& parameterName, const char* value) {
  Send(eventName, {{parameterName, std::string(value)}});
}
void GAManager::LogEvent(const std::string& eventName, const std::string& parameterName, std::int32_t value) {
  // Both integer overloads widen to long long, so a parameter has one integer type whichever of
  // them the caller used.
  Send(eventName, {{parameterName, static_cast<long long>(value)}});
}
void GAManager::LogEvent(const std::string& eventName, const std::string& parameterName, std::int64_t value) {
  Send(eventName, {{parameterName, static_cast<long long>(value)}});
}
void GAManager::LogEvent(const std::string& eventName, const std::string& parameterName, double value) {
  Send(eventName, {{parameterName, value}});
}
void GAManager::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
  Send(eventName, parameters);
}

// Path 1 with checkpoint 5 gives "checkpoint_01_05"; checkpoint 120 gives "checkpoint_01_120".
std::string GAManager::CheckpointName(int path, int checkpoint) {
  return fmt::format("checkpoint_{:02d}_{:02d}", path, checkpoint);
}
// Path 0 is the default path: Checkpoint(7) sends "checkpoint_00_07".
void GAManager::Checkpoint(int checkpoint) { Checkpoint(0, checkpoint); }
void GAManager::Checkpoint(int path, int checkpoint) { Send(CheckpointName(path, checkpoint), {}); }

void GAManager::SetUserProperty(const std::string& name, const std::string& value) { SendProperty(name, value); }
// Needed for string literals: without this overload a const char* would convert to bool in
// preference to std::string, and "gold" would be sent as "True".
void GAManager::SetUserProperty(const std::string& name, const char* value) { SendProperty(name, value); }
void GAManager::SetUserProperty(const std::string& name, std::int32_t value) { SendProperty(name, std::to_string(value)); }
void GAManager::SetUserProperty(const std::string& name, std::int64_t value) { SendProperty(name, std::to_string(value)); }
void GAManager::SetUserProperty(const std::string& name, bool value) { SendProperty(name, value ? "True" : "False"); }

void GAManager::VirtualCurrencyEarn(const std::string& currency, double value, const std::string& source) {
  Send("earn_virtual_currency", {{"virtual_currency_name", currency}, {"value", value}, {"source", source}});
}
// Differs from earning in its last parameter: item_name here, where earning sends source.
void GAManager::VirtualCurrencySpent(const std::string& currency, double value, const std::string& itemName) {
  Send("spend_virtual_currency", {{"virtual_currency_name", currency}, {"value", value}, {"item_name", itemName}});
}

}  // namespace Kestal
