#pragma once
// How the local services behave, from `services.json` in the data folder (optional). Lets a
// player or a test make the outside services misbehave as they do on a phone: no ad to fill,
// an SDK that fails to start, a consent form that is required or refused, no network.
//
//   {"no_fill": ["rewarded", ...] | true,     ad formats with no ad to give (true: every format)
//    "failed_start": ["mediation", "mobile_ads", "analytics", "remote_config", "attribution"],
//    "consent": "not_required" | "required" | "refused" | "update_error" | "form_error",
//    "privacy_options": true,                 the privacy-options form is required
//    "remote_config": "success" | "throttled" | "error" | "pending" | "canceled",
//    "offline": true,                         the network is not reachable
//    "load_seconds": 1.5}                     how long an ad takes to load (0 to 3600)
//
// Consent: "required" asks through the consent form and remembers the answer; "refused" lets
// the form answer "no" by itself, and ads may then not be requested; "update_error" fails the
// consent-information update, "form_error" the form. "failed_start": the ad SDKs report that
// they did not start, the dependency check of analytics fails, attribution refuses to start and
// a remote fetch fails with reason Error. "offline" also fails every HTTP GET.
//
// A missing file gives the defaults (everything works, consent not required, online). A file that
// cannot be read, or a member of the wrong type, is logged as an error naming the file and the
// member, and the defaults stand for what could not be read; an unknown member is warned of.
// Main thread.

#include <set>
#include <string>

namespace platform {

enum class ConsentMode { NotRequired, Required, Refused, UpdateError, FormError };
enum class RemoteFetchMode { Success, Throttled, Error, Pending, Canceled };

struct ServicesConfig {
  std::set<std::string> noFill;        // "app_open", "banner", "interstitial", "mrec", "native", "rewarded"
  std::set<std::string> failedStart;   // service names as above
  ConsentMode consent = ConsentMode::NotRequired;
  bool privacyOptions = false;
  RemoteFetchMode remoteConfig = RemoteFetchMode::Success;
  bool offline = false;
  float loadSeconds = 1.5f;

  bool NoFill(const std::string& format) const { return noFill.count(format) > 0; }
  bool Fails(const std::string& service) const { return failedStart.count(service) > 0; }
};

// Parses the text of a services file; `file` names it in the errors logged.
ServicesConfig ParseServicesConfig(const std::string& text, const std::string& file);
// The data folder's services.json, read once at the first call (the defaults without one).
const ServicesConfig& Services();
// Forgets what was read, so that the next Services() reads again (tests, a second engine).
void ReloadServices();

}  // namespace platform
