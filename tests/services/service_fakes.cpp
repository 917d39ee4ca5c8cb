#include "services/service_fakes.h"

#include <fmt/format.h>

namespace fakes {
namespace {

using Kestal::Utilities::MainThreadDispatcher;

// Later, on the main thread: as the consent and analytics contracts answer. The answer is copied
// now, so that a drain after the test (the queue outlives the engine) touches no fake.
void Later(std::function<void()> fn) { MainThreadDispatcher::RunOnMainThread(std::move(fn)); }

// The queued lambda owns the error, so the pointer given to `onDone` holds for the length of that
// call; a callback that needs the error later must copy it. A null pointer means success.
void Answer(std::optional<platform::FormError> error, platform::ConsentPlatform::Done onDone) {
  Later([error = std::move(error), onDone = std::move(onDone)] { onDone(error ? &*error : nullptr); });
}

}  // namespace

std::string Text(const platform::AnalyticsParameter& parameter) {
  return std::visit(
      [](const auto& v) -> std::string {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return v;
        else return fmt::format("{}", v);
      },
      parameter.value);
}

std::string Event::Param(const std::string& key) const {
  for (const auto& p : parameters)
    if (p.name == key) return Text(p);
  throw std::out_of_range(name + " has no parameter " + key);
}

// Stricter than Param: a value held as any type but double makes std::get throw
// bad_variant_access, so a whole number logged as an integer does not pass for a real.
double Event::Real(const std::string& key) const {
  for (const auto& p : parameters)
    if (p.name == key) return std::get<double>(p.value);
  throw std::out_of_range(name + " has no parameter " + key);
}

std::vector<std::string> Event::Names() const {
  std::vector<std::string> names;
  for (const auto& p : parameters) names.push_back(p.name);
  return names;
}

void Analytics::CheckAndFixDependencies(std::function<void(platform::DependencyStatus)> onDone) {
  ++checks;
  Later([status = answer, onDone = std::move(onDone)] { onDone(status); });
}

void Analytics::LogEvent(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters) {
  events.push_back({name, parameters});
  eventThreads.push_back(std::this_thread::get_id());
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) { properties.emplace_back(name, value); }

// The pointers point into `events`. A later LogEvent may reallocate that vector, so use them
// before more events are logged.
std::vector<const Event*> Analytics::Named(const std::string& name) const {
  std::vector<const Event*> found;
  for (const auto& e : events)
    if (e.name == name) found.push_back(&e);
  return found;
}

// The key is recorded even when the start is refused, so a test can count attempts as well as
// successes.
bool Attribution::Start(const std::string& devKey, bool) {
  startedWith.push_back(devKey);
  return !refuseStart && !devKey.empty();
}

void Attribution::LogEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  events.emplace_back(name, values);
}

void Attribution::LogAdRevenue(const platform::AdRevenueRecord& record,
                               const std::vector<std::pair<std::string, std::string>>& parameters) {
  revenues.push_back({record, parameters});
}

void RemoteConfig::OnWorker(std::function<void()> fn) {
  // Held while the thread is stored, since a completion may itself start another worker and change
  // `threads_` at the same time.
  std::lock_guard guard(lock_);
  threads_.emplace_back([this, fn = std::move(fn)] {
    {
      std::lock_guard inner(lock_);
      completionThreads.push_back(std::this_thread::get_id());
    }
    // Runs after `inner` is released: the mutex is not recursive, so a completion that calls
    // GetValue or ActivateAsync under it would deadlock.
    fn();
  });
}

// Threads are swapped out under the lock but joined without it, because a worker needs the lock to
// record its id. The loop repeats because a completion may have started another worker meanwhile,
// such as a fetch that goes on to activate. Must not be called from a completion, which would wait
// for itself.
void RemoteConfig::Join() {
  for (;;) {
    std::vector<std::thread> running;
    {
      std::lock_guard guard(lock_);
      running.swap(threads_);
    }
    if (running.empty()) return;
    for (auto& t : running) t.join();
  }
}

void RemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> values, std::function<void()> onDone) {
  defaults = std::move(values);
  OnWorker(std::move(onDone));
}

// Fetching leaves GetValue's results as they were; remote values show once ActivateAsync is
// called.
void RemoteConfig::FetchAsync(std::chrono::seconds expiration, std::function<void(platform::TaskState)> onDone) {
  cacheExpiration = expiration;
  OnWorker([state = fetchState, onDone = std::move(onDone)] { onDone(state); });
}

platform::FetchInfo RemoteConfig::Info() const { return info; }

void RemoteConfig::ActivateAsync(std::function<void(bool)> onDone) {
  {
    // Scoped so that the lock is free again before OnWorker takes it. The flag is set before the
    // worker starts, so the completion already reads remote values.
    std::lock_guard guard(lock_);
    activated_ = true;
  }
  OnWorker([onDone = std::move(onDone)] { onDone(true); });
}

// A key in both maps reads as Default before activation and as Remote after it. A key in neither
// gives a default-constructed value.
platform::ConfigValue RemoteConfig::GetValue(const std::string& key) const {
  std::lock_guard guard(lock_);
  if (auto it = remote.find(key); activated_ && it != remote.end()) return {it->second, platform::ValueSource::Remote};
  if (auto it = defaults.find(key); it != defaults.end()) return {it->second, platform::ValueSource::Default};
  return {};
}

void Consent::RequestConsentInfoUpdate(const platform::ConsentRequestParameters& parameters, Done onDone) {
  ++updates;
  underAge = parameters.tagForUnderAgeOfConsent;
  Answer(updateError, std::move(onDone));
}

void Consent::LoadAndShowConsentFormIfRequired(Done onDone) {
  ++forms;
  Answer(formError, std::move(onDone));
}

void Consent::ShowPrivacyOptionsForm(Done onDone) {
  ++optionsForms;
  Answer(optionsError, std::move(onDone));
}

void Network::Join() {
  for (auto& t : threads_) t.join();
  // Emptied so that the destructor's Join, after the one in TearDown, finds nothing to join twice.
  threads_.clear();
}

void Network::Get(const std::string& url, double, std::function<void(const platform::HttpResult&)> onDone) {
  requested.push_back(url);
  platform::HttpResult result;
  result.success = getSucceeds;
  result.status = getSucceeds ? 200 : 0;
  if (!getSucceeds) result.error = "no route";
  threads_.emplace_back([result, onDone = std::move(onDone)] { onDone(result); });
}

}  // namespace fakes

// The engine must exist before Install uses it, and the tables are written before Install points
// the engine at them.
void ServicesTest::SetUp() {
  EngineTest::SetUp();
  content.Write("tables/GameSettings.json", "{}");
  content.Write("tables/BuildSettings.json", R"({"runtimeEnvironment": 0})");
  content.Write("tables/ServiceSettings.json", R"({"checkUrl": "", "checkInterval": 1, "attributionKey": ""})");
  Install();
}

// The ports hold raw pointers to this fixture's members and lambdas that capture it, so TearDown
// has to replace them before the fixture goes.
void ServicesTest::Install() {
  E().Assets().SetRoot(content.Path());
  Kestal::ServicePorts ports;
  ports.analytics = &analytics;
  ports.attribution = &attribution;
  ports.remoteConfig = &remoteConfig;
  ports.consent = &consent;
  ports.network = &network;
  ports.activity = &activity;
  ports.countryCode = [this] { return countryCode; };
  ports.raiseAdEventsOnMainThread = [this](bool onMain) { adEventsOnMainThread = onMain; };
  Kestal::InstallPorts(std::move(ports));
  Kestal::Utilities::MainThreadDispatcher::Instance();
}

// The file is overwritten whole: fields left out of `json` are not filled in from the table SetUp
// wrote.
void ServicesTest::WriteTable(const std::string& name, const std::string& json) {
  content.Write("tables/" + name + ".json", json);
  E().Assets().SetRoot(content.Path());
}

// Workers are joined first because their completions may still use the ports or the engine. The
// base class comes last, as it destroys the engine and then counts errors.
void ServicesTest::TearDown() {
  remoteConfig.Join();
  network.Join();
  Kestal::InstallPorts({});
  EngineTest::TearDown();
}
