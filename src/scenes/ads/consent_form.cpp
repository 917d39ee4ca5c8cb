/*
 * Builds the consent dialog and turns its two buttons into a single yes or no for the caller. Both
 * buttons share one stored callback; the first tap takes it out, starts hiding the popup and then
 * reports. The privacy-options variant differs only in its title and text.
 */
#include "scenes/ads/consent_form.h"

#include <memory>

#include "scenes/kit/kit.h"
#include "scenes/popup.h"

namespace scenes::ads {
namespace {

constexpr glm::vec2 kCardSize{940, 1000};
constexpr glm::vec2 kButtonSize{620, 136};

constexpr const char* kAsk =
    "Strut and its ad partners would like to use data from this device, such as how you play and "
    "which ads you tap, to choose the ads you see and to count how they do.\n\n"
    "Either answer keeps the whole game free.";
constexpr const char* kOptions =
    "Choose whether Strut and its ad partners may use data from this device to choose the ads you "
    "see and to count how they do.\n\nYour answer counts from now on.";

}  // namespace

engine::SceneObject& BuildConsentForm(engine::SceneObject& canvas, bool privacyOptions,
                                      std::function<void(bool consented)> onAnswer) {
  kit::PanelParts panel = kit::Panel(canvas, "ConsentForm", privacyOptions ? "Privacy options" : "Your privacy", kCardSize);
  auto& popup = panel.object.AddComponent<Popup>();
  // The popup is given its card and fade before Show() is called below.
  popup.card = &panel.card;
  popup.fade = &panel.fade;

  engine::SceneObject& words = kit::Box("text", panel.body, {kCardSize.x - 100, 440});
  kit::LabelStyle ink;
  ink.size = kit::size::kBodyText;
  ink.colour = kit::colour::kPlum;
  ink.outline = 0;
  ink.alignment = {0.5f, 0.5f};
  kit::AddLabel(words, "Text", privacyOptions ? kOptions : kAsk, ink).wrap = true;

  // One answer per dialog, however fast the taps come.
  auto answer = std::make_shared<std::function<void(bool)>>(std::move(onAnswer));
  // The button handlers hold a Ref, so they can tell when the popup is already gone.
  engine::Ref<Popup> shown = &popup;
  auto reply = [answer, shown](bool consented) {
    // Both buttons copy this lambda, but the shared pointer gives them the same function, so an
    // answer on either one silences the other.
    if (!*answer) return;
    // Taken out and cleared before the call, because a moved-from std::function is not guaranteed
    // to be empty.
    auto report = std::move(*answer);
    *answer = nullptr;
    if (Popup* p = shown.TryGet()) p->Hide();
    // Reported last, so the handler may open another screen while this one is already on its way
    // out.
    report(consented);
  };
  kit::ButtonParts yes = kit::PillButton(panel.body, "consentBtn", "Consent", kit::Role::Confirm, kButtonSize);
  kit::ButtonParts no = kit::PillButton(panel.body, "doNotConsentBtn", "Do not consent", kit::Role::Title, kButtonSize);
  yes.button.onClick.Add(&popup, [reply] { reply(true); });
  no.button.onClick.Add(&popup, [reply] { reply(false); });
  popup.Show();
  return panel.object;
}

}  // namespace scenes::ads
