#pragma once
// The consent platform: whether this user must be asked before ads are requested, the consent
// form that asks, and the privacy-options form that lets the answer be changed later. The answer
// is remembered across starts. Callbacks arrive on the main thread, in a later frame.

#include <functional>
#include <string>

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

struct FormError {
  int code = 0;
  std::string message;
};

class ConsentPlatform {
 public:
  using Done = std::function<void(const FormError* error)>;  // error null on success

  virtual ~ConsentPlatform() = default;
  virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done onDone) = 0;
  virtual ConsentStatus Status() const = 0;
  // Shows the form when the status is Required (and then remembers the answer); otherwise reports
  // at once (next frame) without a form.
  virtual void LoadAndShowConsentFormIfRequired(Done onDone) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const = 0;
  virtual void ShowPrivacyOptionsForm(Done onDone) = 0;
};

const char* ConsentStatusName(ConsentStatus status);  // "Unknown", "NotRequired", "Required", "Obtained"

// This platform's consent platform.
ConsentPlatform& Consent();

}  // namespace platform
