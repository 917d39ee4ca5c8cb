#include "platform/consent.h"

#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/local/house_screens.h"
#include "platform/local/service_loop.h"
#include "platform/local/service_resets.h"
#include "platform/services_config.h"

namespace platform {
namespace {

// The player's answer, kept across starts: 1 consented, 0 refused; absent until asked.
constexpr const char* kAnswerKey = "LocalConsent_Answer";
constexpr int kUpdateFailed = 1, kFormUnavailable = 2, kNoPrivacyOptions = 3;

// Modes (services.json "consent"): not required; required (the form asks through the screens);
// refused (the form answers "no" by itself); an update that fails; a form that cannot load.
class LocalConsent final : public ConsentPlatform {
 public:
  void RequestConsentInfoUpdate(const ConsentRequestParameters&, Done onDone) override {
    const ConsentMode mode = Services().consent;
    local::Post([this, mode, onDone = std::move(onDone)] {
      if (mode == ConsentMode::UpdateError) return Report(onDone, FormError{kUpdateFailed, "The consent information could not be updated"});
      updated_ = true;
      status_ = mode == ConsentMode::NotRequired ? ConsentStatus::NotRequired
                : Answer()                       ? ConsentStatus::Obtained
                                                 : ConsentStatus::Required;
      Report(onDone, std::nullopt);
    });
  }

  ConsentStatus Status() const override { return status_; }

  void LoadAndShowConsentFormIfRequired(Done onDone) override {
    if (status_ != ConsentStatus::Required) return local::Post([onDone] { Report(onDone, std::nullopt); });
    if (Services().consent == ConsentMode::FormError)
      return local::Post([onDone] { Report(onDone, FormError{kFormUnavailable, "The consent form could not be loaded"}); });
    Ask(false, std::move(onDone));
  }

  bool CanRequestAds() const override {
    switch (Services().consent) {
      case ConsentMode::NotRequired: return true;
      case ConsentMode::Refused: return false;
      default: return Answer().value_or(0) == 1;
    }
  }

  PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override {
    if (!updated_) return PrivacyOptionsRequirementStatus::Unknown;
    return Services().privacyOptions ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
  }

  void ShowPrivacyOptionsForm(Done onDone) override {
    if (PrivacyOptionsRequirement() != PrivacyOptionsRequirementStatus::Required)
      return local::Post([onDone] { Report(onDone, FormError{kNoPrivacyOptions, "No privacy options are required here"}); });
    Ask(true, std::move(onDone));
  }

  void Reset() {
    status_ = ConsentStatus::Unknown;
    updated_ = false;
    ++run_;
  }

 private:
  static void Report(const Done& onDone, std::optional<FormError> error) {
    if (onDone) onDone(error ? &*error : nullptr);
  }

  static std::optional<int> Answer() {
    auto& prefs = engine::Engine::Get().Prefs();
    if (!prefs.HasKey(kAnswerKey)) return std::nullopt;
    return prefs.GetInt(kAnswerKey);
  }

  // Puts the form up (or, refused, lets it answer "no" itself), remembers the answer and reports
  // in a later frame.
  void Ask(bool privacyOptions, Done onDone) {
    auto answered = [this, run = run_, asked = std::make_shared<bool>(false), onDone = std::move(onDone)](bool consented) {
      if (run != run_ || *asked) return;  // a form of an earlier run, or a second answer
      *asked = true;
      engine::Engine::Get().Prefs().SetInt(kAnswerKey, consented ? 1 : 0);
      status_ = ConsentStatus::Obtained;
      engine::log::Info("Consent: the player {}", consented ? "consented" : "refused");
      local::Post([onDone] { Report(onDone, std::nullopt); });
    };
    local::HouseScreens* screens = local::Screens();
    if (Services().consent == ConsentMode::Refused || !screens) return answered(false);
    screens->ShowConsentForm(privacyOptions, std::move(answered));
  }

  ConsentStatus status_ = ConsentStatus::Unknown;
  bool updated_ = false;
  int run_ = 0;  // counts resets: answers of forms put up before one are dropped
};

LocalConsent consent;

}  // namespace

const char* ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
  }
  return "Unknown";
}

ConsentPlatform& Consent() { return consent; }

namespace local {
void ResetConsent() { consent.Reset(); }
}  // namespace local

}  // namespace platform
