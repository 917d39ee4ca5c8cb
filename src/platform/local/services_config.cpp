/*
 * Turns the text of services.json into a ServicesConfig and keeps the result for later calls.
 * Services reads the file once an engine exists, ParseServicesConfig parses it, and a Reader
 * checks each known member and writes it over the default only when it is valid. So a bad member
 * is logged and costs only itself, while text that is not a JSON object leaves every default. The
 * result stays in cached until ReloadServices clears it.
 */
#include "platform/services_config.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 6> kFormats = {"app_open", "banner", "interstitial", "mrec", "native", "rewarded"};
constexpr std::array<std::string_view, 5> kServices = {"mediation", "mobile_ads", "analytics", "remote_config", "attribution"};
// Choice casts the index found here to the enum, so the order must match ConsentMode: "refused" is
// at index 2, as is ConsentMode::Refused. kFetchModes is tied to RemoteFetchMode in the same way.
constexpr std::array<std::string_view, 5> kConsentModes = {"not_required", "required", "refused", "update_error", "form_error"};
constexpr std::array<std::string_view, 5> kFetchModes = {"success", "throttled", "error", "pending", "canceled"};
// A new member must be added here as well as read in ParseServicesConfig, or it is warned of as
// unknown.
constexpr std::string_view kMembers[] = {"no_fill", "failed_start", "consent", "privacy_options", "remote_config", "offline", "load_seconds"};

template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return i;
  return std::nullopt;
}

template <std::size_t N>
std::string Listed(const std::array<std::string_view, N>& names) {
  std::string out;
  for (auto n : names) out += (out.empty() ? "\"" : ", \"") + std::string(n) + "\"";
  return out;
}

// Holds references only, so the JSON and the file name must outlive it. An absent member leaves
// its target as it was, without a log line.
class Reader {
 public:
  Reader(const json& root, const std::string& file) : root_(root), file_(file) {}

  void Bad(std::string_view member, std::string_view why) const {
    engine::log::Error("{}: member \"{}\" {}; its default stands", file_, member, why);
  }

  // A list of known names, or (when `allowTrue`) true for all of them.
  template <std::size_t N>
  void Names(std::string_view member, const std::array<std::string_view, N>& known, bool allowTrue,
             std::set<std::string>& out) const {
    const auto it = root_.find(member);
    if (it == root_.end()) return;
    if (allowTrue && it->is_boolean()) {
      // False adds nothing and is no error.
      if (it->get<bool>())
        for (auto n : known) out.emplace(n);
      return;
    }
    if (!it->is_array()) return Bad(member, allowTrue ? "must be a list of names or true" : "must be a list of names");
    // Collected aside first, so that one wrong entry rejects the whole list and the target keeps
    // its default.
    std::set<std::string> names;
    for (const json& entry : *it) {
      if (!entry.is_string() || !IndexOf(known, entry.get<std::string>()))
        return Bad(member, "may only list " + Listed(known) + ", not " + entry.dump());
      names.insert(entry.get<std::string>());
    }
    out = std::move(names);
  }

  template <class E, std::size_t N>
  void Choice(std::string_view member, const std::array<std::string_view, N>& known, E& out) const {
    const auto it = root_.find(member);
    if (it == root_.end()) return;
    const auto index = it->is_string() ? IndexOf(known, it->get<std::string>()) : std::nullopt;
    if (!index) return Bad(member, "must be one of " + Listed(known) + ", not " + it->dump());
    out = static_cast<E>(*index);
  }

  void Flag(std::string_view member, bool& out) const {
    const auto it = root_.find(member);
    if (it == root_.end()) return;
    if (!it->is_boolean()) return Bad(member, "must be true or false, not " + it->dump());
    out = it->get<bool>();
  }

  void Seconds(std::string_view member, float& out) const {
    const auto it = root_.find(member);
    if (it == root_.end()) return;
    // The type is tested first, because reading a string as a number would throw. Both 0 and 3600
    // are accepted.
    if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > 3600)
      return Bad(member, "must be a number of seconds from 0 to 3600, not " + it->dump());
    out = it->get<float>();
  }

 private:
  const json& root_;
  const std::string& file_;
};

std::optional<ServicesConfig> cached;

}  // namespace

ServicesConfig ParseServicesConfig(const std::string& text, const std::string& file) {
  ServicesConfig config;
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    engine::log::Error("{}: cannot be read ({}); the services behave as without it", file, e.what());
    return config;
  }
  if (!root.is_object()) {
    engine::log::Error("{}: must hold one object, not {}; the services behave as without it", file, root.type_name());
    return config;
  }
  for (const auto& [member, value] : root.items())
    if (std::find(std::begin(kMembers), std::end(kMembers), member) == std::end(kMembers))
      engine::log::Warn("{}: unknown member \"{}\" ignored", file, member);
  const Reader read(root, file);
  read.Names("no_fill", kFormats, true, config.noFill);
  read.Names("failed_start", kServices, false, config.failedStart);
  read.Choice("consent", kConsentModes, config.consent);
  read.Flag("privacy_options", config.privacyOptions);
  read.Choice("remote_config", kFetchModes, config.remoteConfig);
  read.Flag("offline", config.offline);
  read.Seconds("load_seconds", config.loadSeconds);
  return config;
}

const ServicesConfig& Services() {
  if (cached) return *cached;
  const engine::Engine* e = engine::Engine::TryGet();
  static const ServicesConfig defaults;
  if (!e) return defaults;  // no data folder yet: nothing to remember
  const auto text = e->Data().Read("services.json");
  // A missing file is remembered as well, so one added later is seen only after ReloadServices.
  cached = text ? ParseServicesConfig(*text, e->Data().PathOf("services.json").string()) : ServicesConfig{};
  return *cached;
}

// Destroys the remembered value, so a reference to it from an earlier Services call must not be
// used after this.
void ReloadServices() { cached.reset(); }

}  // namespace platform
