/*
 * Puts house ads, the consent form and the debugger on one canvas and keeps track of what is up.
 * Requests arrive through the installed HouseScreens interface, and the builders make the objects.
 * This class holds only Refs to them, so an object destroyed elsewhere reads as empty. Tick drives
 * the full-screen ad, drops emptied view entries and refits the rest.
 */
#include "scenes/ads/ad_screens.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "scenes/ads/ad_parts.h"
#include "scenes/ads/ad_views.h"
#include "scenes/ads/consent_form.h"
#include "scenes/ads/full_screen_ad.h"
#include "scenes/ads/mediation_debugger.h"

namespace scenes::ads {

namespace local = platform::local;

void AdScreens::OnCreated() {
  Owner().GetWorld().KeepAcrossScenes(Owner());
  local::InstallScreens(this);
  // The system belongs to the engine, not to this component, so it holds a Ref and does nothing
  // once the component is gone.
  engine::Ref<AdScreens> self = this;
  tick_ = engine::Engine::Get().AddSystem(engine::Phase::Input, [self] {
    if (AdScreens* screens = self.TryGet()) screens->Tick();
  });
}

void AdScreens::OnDestroyed() {
  // Another instance may have been installed since; only this one's own registration is cleared.
  if (local::Screens() == this) local::InstallScreens(nullptr);
  if (auto* e = engine::Engine::TryGet()) e->RemoveSystem(tick_);
}

void AdScreens::Tick() {
  // The ad goes first because its handlers may show or hide views; the entries they empty are then
  // erased before the loop below calls Get() on each one.
  if (FullScreenAd* ad = FullScreen()) ad->Tick(ScreenSeconds());
  std::erase_if(views_, [](const ViewOf& v) { return !v.object; });
  const float width = Owner().GetComponent<engine::Canvas>()->Rect().Width();
  for (const ViewOf& v : views_) FitAdView(v.object.Get(), width);
}

FullScreenAd* AdScreens::FullScreen() const {
  FullScreenAd* ad = fullScreen_.TryGet();
  // A closed ad can still be reachable through the Ref, so it is filtered out here.
  return ad && !ad->Closed() ? ad : nullptr;
}

engine::SceneObject* AdScreens::View(const std::string& unit) const {
  for (const ViewOf& v : views_)
    if (v.unit == unit && v.object) return v.object.TryGet();
  return nullptr;
}

void AdScreens::ShowFullScreen(local::HouseAdFormat format, const std::string&, const local::HouseCreative& creative,
                               local::FullScreenHandlers handlers) {
  // Close() reports to the old ad's handler before the new ad is built.
  if (FullScreenAd* old = FullScreen()) old->Close();
  fullScreen_ = &BuildFullScreenAd(Owner(), format, creative, std::move(handlers));
}

void AdScreens::ShowView(local::HouseAdFormat format, const std::string& unit, const local::HouseCreative& creative,
                         local::ViewPlace place, std::function<void()> onClicked) {
  // Keeps at most one live view for each unit.
  HideView(unit);
  engine::SceneObject& view = BuildAdView(viewLayer_.Get(), format, creative, place, std::move(onClicked));
  FitAdView(view, Owner().GetComponent<engine::Canvas>()->Rect().Width());
  views_.push_back({unit, &view});
}

void AdScreens::HideView(const std::string& unit) {
  for (ViewOf& v : views_) {
    if (v.unit != unit || !v.object) continue;
    v.object->SetActive(false);
    engine::Destroy(v.object.TryGet());
    // The entry is only emptied here, and the next Tick erases it. View() and the loop above skip
    // empty entries until then.
    v.object.Reset();
  }
}

void AdScreens::Replace(engine::Ref<engine::SceneObject>& slot, engine::SceneObject& made) {
  if (engine::SceneObject* old = slot.TryGet()) engine::Destroy(old);
  slot = &made;
}

void AdScreens::ShowConsentForm(bool privacyOptions, std::function<void(bool consented)> onAnswer) {
  // The new form is built before Replace destroys the old one, so both exist for a moment.
  Replace(form_, BuildConsentForm(Owner(), privacyOptions, std::move(onAnswer)));
}

void AdScreens::ShowDebugger(std::vector<local::DebuggerRow> rows) {
  Replace(debugger_, BuildMediationDebugger(Owner(), rows));
}

AdScreens& BuildAdScreens() {
  engine::SceneObject& root = engine::CreateObject("AdScreens");
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>().sortOrder = AdScreens::kSortOrder;
  auto& screens = root.AddComponent<AdScreens>();
  engine::SceneObject& views = engine::CreateUiObject("Views", &root);  // first: under the ads and dialogs
  views.GetComponent<engine::RectTransform>()->Stretch();
  // ShowView builds under this layer, so it has to be set before a view is asked for.
  screens.viewLayer_ = &views;
  return screens;
}

}  // namespace scenes::ads
