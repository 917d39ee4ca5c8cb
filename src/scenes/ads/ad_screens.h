#pragma once
// AdScreens: what the local ad, consent and mediation services draw, in the game's look, on a
// screen canvas of its own over every other ("AdScreens", kept across scenes). Built at boot;
// while it exists it is the installed platform::local::HouseScreens.
//
// A full-screen ad is drawn while the game is paused, when no component hook runs: an engine
// system of the input phase (which runs in paused frames too) ticks it every frame, and keeps
// the banner and MRec views as wide as the screen. One full-screen ad is up at a time: a new
// one closes the old first (unwatched). A view shown again for its unit is rebuilt with the
// new creative; hiding an unknown unit does nothing. Main thread.

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/local/house_screens.h"

namespace scenes::ads {

class FullScreenAd;

class AdScreens : public engine::Component, public platform::local::HouseScreens {
  friend AdScreens& BuildAdScreens();

 public:
  static constexpr int kSortOrder = 1000;

  void OnCreated() override;
  void OnDestroyed() override;

  void ShowFullScreen(platform::local::HouseAdFormat format, const std::string& unit,
                      const platform::local::HouseCreative& creative, platform::local::FullScreenHandlers handlers) override;
  void ShowView(platform::local::HouseAdFormat format, const std::string& unit, const platform::local::HouseCreative& creative,
                platform::local::ViewPlace place, std::function<void()> onClicked) override;
  void HideView(const std::string& unit) override;
  void ShowConsentForm(bool privacyOptions, std::function<void(bool consented)> onAnswer) override;
  void ShowDebugger(std::vector<platform::local::DebuggerRow> rows) override;

  // The full-screen ad that is up, or null.
  FullScreenAd* FullScreen() const;
  // The view shown for `unit`, or null.
  engine::SceneObject* View(const std::string& unit) const;

 private:
  void Tick();
  // Destroys the last form or debugger before another takes its place.
  void Replace(engine::Ref<engine::SceneObject>& slot, engine::SceneObject& made);

  struct ViewOf {
    std::string unit;
    engine::Ref<engine::SceneObject> object;
  };
  std::vector<ViewOf> views_;
  engine::Ref<FullScreenAd> fullScreen_;
  engine::Ref<engine::SceneObject> viewLayer_;  // the banner and MRec, under everything else here
  engine::Ref<engine::SceneObject> form_, debugger_;
  engine::Engine::SystemId tick_{};
};

// The canvas object with its AdScreens, kept across scenes.
AdScreens& BuildAdScreens();

}  // namespace scenes::ads
