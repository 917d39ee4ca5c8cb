#pragma once
// A fresh engine and fresh local services per test, with a services.json of the test's choosing,
// and screens that record what the services asked them to draw and answer as told.

#include <fstream>
#include <string>
#include <vector>

#include "platform/local/house_screens.h"
#include "platform/local/reset_services.h"
#include "platform/services_config.h"
#include "support/engine_fixture.h"

class FakeScreens final : public platform::local::HouseScreens {
 public:
  struct FullScreen {
    platform::local::HouseAdFormat format;
    std::string unit, creative;
    platform::local::FullScreenHandlers handlers;
  };
  struct View {
    platform::local::HouseAdFormat format;
    std::string unit, creative;
    platform::local::ViewPlace place;
    std::function<void()> onClicked;
  };

  std::vector<FullScreen> fullScreens;
  std::vector<View> views;
  std::vector<std::string> hidden;
  std::vector<bool> consentForms;  // privacyOptions of each form asked for
  bool consentAnswer = true;
  std::vector<platform::local::DebuggerRow> debugger;

  void ShowFullScreen(platform::local::HouseAdFormat format, const std::string& unit,
                      const platform::local::HouseCreative& creative, platform::local::FullScreenHandlers handlers) override {
    fullScreens.push_back({format, unit, creative.id, std::move(handlers)});
  }
  void ShowView(platform::local::HouseAdFormat format, const std::string& unit, const platform::local::HouseCreative& creative,
                platform::local::ViewPlace place, std::function<void()> onClicked) override {
    views.push_back({format, unit, creative.id, place, std::move(onClicked)});
  }
  void HideView(const std::string& unit) override { hidden.push_back(unit); }
  void ShowConsentForm(bool privacyOptions, std::function<void(bool)> onAnswer) override {
    consentForms.push_back(privacyOptions);
    onAnswer(consentAnswer);
  }
  void ShowDebugger(std::vector<platform::local::DebuggerRow> rows) override { debugger = std::move(rows); }

  // The last full-screen ad: opened, then closed (watched to its end or not).
  void Watch(bool toTheEnd) {
    auto& h = fullScreens.back().handlers;
    h.onOpened();
    h.onClosed(toTheEnd);
  }
};

class ServicesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::local::ResetServices();
  }
  void TearDown() override {
    platform::local::ResetServices();
    EngineTest::TearDown();
  }

  // Writes services.json into the data folder; the services read it at their next look.
  void WriteServices(const std::string& json) {
    std::filesystem::create_directories(DataDir());
    std::ofstream(DataDir() / "services.json") << json;
    platform::ReloadServices();
  }
  void Install(FakeScreens& screens) { platform::local::InstallScreens(&screens); }
};
