#include "services/ga_manager.h"

#include <atomic>

#include "engine/core/log.h"

namespace Kestal {
namespace {
std::atomic<bool> ready{false};
}  // namespace

bool GAManager::Ready() { return ready.load(); }
void GAManager::SetReady(bool r) { ready = r; }

void GAManager::VirtualCurrencyEarn(const std::string& currency, int value, const std::string& source) {
  if (!Ready()) return;
  engine::log::Info("GAManager:VirtualCurrencyEarn: {} {} {}", currency, value, source);
}

void GAManager::VirtualCurrencySpend(const std::string& currency, int value, const std::string& itemName) {
  if (!Ready()) return;
  engine::log::Info("GAManager:VirtualCurrencySpend: {} {} {}", currency, value, itemName);
}

void GAManager::LogEvent(const std::string& name) {
  if (!Ready()) return;
  engine::log::Info("GAManager:LogEvent: {}", name);
}

void GAManager::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  if (!Ready()) return;
  engine::log::Info("GAManager:LogEvent: {} {}={}", name, parameter, value);
}

}  // namespace Kestal
