/*
 * Sends HTTP GETs with libcurl and reports success, status and error; the body is thrown away. Get
 * adds an entry to a list under the mutex and starts its thread, which performs the transfer,
 * calls onDone and marks the entry done. Completions therefore run on the request's thread, not
 * the caller's. An entry must stay in the list until its thread is joined, because the thread
 * works on it by reference.
 */
#include "platform/network.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "platform/local/service_resets.h"
#include "platform/services_config.h"

namespace platform {
namespace {

bool IsHttp(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// Must claim the whole block: libcurl takes any other count for a write error and ends the
// transfer.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

// One request's thread. `cancel` ends the transfer at its next progress report.
struct Request {
  std::thread thread;
  std::atomic<bool> done{false}, cancel{false};
};

// A value other than zero makes libcurl abort the transfer, and Perform then returns an error.
int Progress(void* request, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Request*>(request)->cancel.load() ? 1 : 0;
}

HttpResult Perform(const std::string& url, double timeoutSeconds, Request& request) {
  HttpResult result;
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = "the HTTP client could not be made";
    return result;
  }
  // At least one millisecond, because libcurl reads 0 as no limit: 2.5 s gives 2500, while 0.0004
  // s is cut to 0 and raised to 1.
  const long limit = std::max(1L, static_cast<long>(timeoutSeconds * 1000));
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // IsHttp sees only the first address, so the targets of redirects are held to the same protocols
  // here.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limit);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // threads: no alarm for name lookups
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
  // Progress reports are off by default; without this line Progress would not run and cancel would
  // have no effect.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &request);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Strut/" "0.1");
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
  curl_easy_cleanup(curl);
  // A transfer can break after its status has arrived, so the status is cleared lest a 200 stand
  // beside an error. Of the completed ones, a status from 1 to 399 is a success.
  if (code != CURLE_OK) {
    result.status = 0;
    result.error = curl_easy_strerror(code);
  } else if (result.status >= 400 || result.status == 0) {
    result.error = "HTTP status " + std::to_string(result.status);
  } else {
    result.success = true;
  }
  return result;
}

// Each GET runs on a thread of its own; finished threads are joined at the next GET, the rest
// at Reset and at exit (cancelled first, so that neither waits for a time limit).
class LocalNetwork final : public Network {
 public:
  ~LocalNetwork() override { Reset(); }

  Reachability Reach() const override {
    return Services().offline ? Reachability::NotReachable : Reachability::ReachableViaLocalAreaNetwork;
  }

  void Get(const std::string& url, double timeoutSeconds, std::function<void(const HttpResult&)> onDone) override {
    // A refused request still gets a thread, so onDone is not called from inside Get.
    std::string refusal = !IsHttp(url) ? "not an http or https address" : Services().offline ? "offline (services.json)" : "";
    std::lock_guard lock(mutex_);
    JoinFinished();
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Request& request = requests_.emplace_back();
    request.thread = std::thread([&request, url, timeoutSeconds, refusal, onDone = std::move(onDone)] {
      HttpResult result;
      if (refusal.empty())
        result = Perform(url, timeoutSeconds, request);
      else
        result.error = refusal;
      if (onDone && !request.cancel) onDone(result);
      // Comes last: once it is set, JoinFinished may join this thread while holding the mutex, and
      // then has only its return to wait for.
      request.done = true;
    });
  }

  void Reset() {
    std::lock_guard lock(mutex_);
    // Every request is cancelled before the first join, so they wind down side by side and not one
    // after another.
    for (Request& r : requests_) r.cancel = true;
    for (Request& r : requests_) r.thread.join();
    requests_.clear();
  }

 private:
  void JoinFinished() {
    for (auto it = requests_.begin(); it != requests_.end();) {
      if (it->done) {
        it->thread.join();
        it = requests_.erase(it);
      } else {
        ++it;
      }
    }
  }

  std::mutex mutex_;
  std::list<Request> requests_;  // a list: each thread holds its own entry
};

LocalNetwork network;

}  // namespace

Network& Net() { return network; }

namespace local {
void ResetNetwork() { network.Reset(); }
}  // namespace local

}  // namespace platform
