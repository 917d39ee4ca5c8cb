#pragma once
// The network: whether the device says it can reach a network, and an HTTP GET. The local GET is
// made with libcurl on a worker thread, with a time limit; it follows no redirect to another
// scheme than http or https. The local reachability is "not reachable" when services.json says
// offline, else "via local area network"; offline, every GET fails without a request.
// ResetServices (platform/local/reset_services.h) and the program's exit cancel the GETs under
// way, whose completions then do not run.

#include <functional>
#include <string>

namespace platform {

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct HttpResult {
  bool success = false;  // a response with a status below 400 arrived in time
  long status = 0;       // the HTTP status, 0 when none arrived
  std::string error;     // why not, when not
};

class Network {
 public:
  virtual ~Network() = default;
  virtual Reachability Reach() const = 0;
  // Starts the GET and returns; `onDone` runs once, on a worker thread. An address that is not
  // http or https fails without a request.
  virtual void Get(const std::string& url, double timeoutSeconds, std::function<void(const HttpResult&)> onDone) = 0;
};

// This platform's network.
Network& Net();

}  // namespace platform
