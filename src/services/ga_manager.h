#pragma once
// GAManager: the analytics bridge the game calls. Every call is dropped, without a log, until
// the platform's dependency check has succeeded; nothing is queued or retried.

#include <string>

namespace Kestal {

class GAManager {
 public:
  static void VirtualCurrencyEarn(const std::string& currency, int value, const std::string& source);
  static void VirtualCurrencySpend(const std::string& currency, int value, const std::string& itemName);
  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);

  // Whether analytics may record: set once the dependency check succeeded.
  static bool Ready();
  static void SetReady(bool ready);
};

}  // namespace Kestal
