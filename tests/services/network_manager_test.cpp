// The connectivity check and its notices: when the no-internet notice comes up, goes down and
// may come back, and how the schedule follows the application's lifecycle.
#include <gtest/gtest.h>

#include "services/network_manager.h"
#include "services/service_fakes.h"
#include "services/ui_notif_manager.h"

using platform::Reachability;

namespace {

// A notice panel: the panel, with the part that scales as its first child.
engine::SceneObject& Panel(const char* name) {
  auto& panel = engine::CreateObject(name);
  engine::CreateObject("Body", &panel);
  panel.SetActive(false);
  return panel;
}

class Connectivity : public ServicesTest {
 protected:
  // The game ships without needing the network; these checks are of a build that needs it.
  void SetUp() override {
    ServicesTest::SetUp();
    WriteTable("GameSettings", R"({"require_network": true})");
  }
  void Make(bool withNotices = true) {
    if (withNotices) {
      auto& object = engine::CreateObject("UINotifManager");
      notices = &object.AddComponent<UINotifManager>();
      notices->_noInternetPanel = &Panel("NoInternet");
      notices->_noAdsPanel = &Panel("NoAds");
      exitButton = &engine::CreateObject("Exit").AddComponent<engine::Button>();
      settingsButton = &engine::CreateObject("Settings").AddComponent<engine::Button>();
      notices->_noInternetExitButton = exitButton;
      notices->_internetSettingButton = settingsButton;
    }
    manager = &engine::CreateObject("NetworkManager").AddComponent<NetworkManager>();
    manager->_countDown = 1;
  }
  bool NoticeUp() const { return manager->_popupShowing; }
  bool PanelShown() const { return notices->_noInternetPanel->ActiveSelf(); }
  // Steps, letting each GET's worker answer.
  void Run(double seconds) {
    const double end = E().GetClock().RealTime() + seconds;
    while (E().GetClock().RealTime() < end) {
      Frames(1);
      network.Join();
    }
  }

  UINotifManager* notices = nullptr;
  NetworkManager* manager = nullptr;
  engine::Button* exitButton = nullptr;
  engine::Button* settingsButton = nullptr;
};

TEST_F(Connectivity, OfflineAtStartRaisesTheNoticeOnlyWhenTheGameRequiresTheNetwork) {
  network.reach = Reachability::NotReachable;
  Make();
  Frames(2);
  EXPECT_FALSE(manager->HasConnection());
  EXPECT_TRUE(NoticeUp());
  EXPECT_TRUE(PanelShown());
  Run(0.3);
  EXPECT_EQ(notices->_noInternetPanel->Children()[0]->GetTransform().LocalScale(), glm::vec3(1));
}

TEST_F(Connectivity, WithoutRequireNetworkTheNoticeNeverComes) {
  WriteTable("GameSettings", R"({"require_network": false})");
  network.reach = Reachability::NotReachable;
  Make();
  Run(10);
  EXPECT_FALSE(NoticeUp());
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(manager->HasConnection());
}

TEST_F(Connectivity, BackOnlineHidesTheNoticeAndBlocksItForFiveSeconds) {
  network.reach = Reachability::NotReachable;
  Make();
  Frames(2);
  ASSERT_TRUE(NoticeUp());
  network.reach = Reachability::ReachableViaLocalAreaNetwork;
  Run(1.1);
  EXPECT_FALSE(NoticeUp());
  EXPECT_TRUE(manager->HasConnection());
  Run(0.3);
  EXPECT_FALSE(PanelShown()) << "shrunk, then switched off";

  network.reach = Reachability::NotReachable;
  Run(3.2);  // about 4.6 s since it went down: checks fail, but the cool-down holds
  EXPECT_FALSE(NoticeUp());
  EXPECT_FALSE(manager->HasConnection());
  Run(2.5);  // the cool-down has run out by the check after the fifth second
  EXPECT_TRUE(NoticeUp());
  EXPECT_TRUE(PanelShown());
}

TEST_F(Connectivity, ClosingTheNoticeWhileOfflineBringsItBackAtTheNextCheck) {
  network.reach = Reachability::NotReachable;
  Make();
  Frames(2);
  exitButton->Press();
  EXPECT_FALSE(NoticeUp());
  Run(0.3);
  EXPECT_FALSE(PanelShown());
  Run(0.8);
  EXPECT_TRUE(NoticeUp());
  EXPECT_TRUE(PanelShown());
}

TEST_F(Connectivity, TheAddressIsFetchedWhenReachableAndItsFailureRaisesTheNotice) {
  Make();
  manager->_url = "http://127.0.0.1:9/health";
  network.getSucceeds = false;
  Run(0.1);
  EXPECT_EQ(network.requested, std::vector<std::string>{"http://127.0.0.1:9/health"});
  EXPECT_FALSE(manager->HasConnection());
  EXPECT_TRUE(NoticeUp());
  network.getSucceeds = true;
  Run(1.1);
  EXPECT_TRUE(manager->HasConnection());
  EXPECT_FALSE(NoticeUp());
}

TEST_F(Connectivity, AFailedFetchRaisesNothingWithoutANoticeManager) {
  Make(false);
  manager->_url = "http://127.0.0.1:9/health";
  network.getSucceeds = false;
  Run(2.5);
  EXPECT_GE(network.requested.size(), 2u);
  EXPECT_FALSE(NoticeUp());
  EXPECT_FALSE(manager->HasConnection());
}

TEST_F(Connectivity, TheScheduleStopsInTheBackgroundAndWithoutFocusAndKeepsOneCopy) {
  Make(false);
  manager->_url = "http://127.0.0.1:9/health";
  Run(0.1);
  ASSERT_EQ(network.requested.size(), 1u);
  manager->InvokeConnectionCheck();  // a second start: still one check a second
  Run(3.05);
  EXPECT_EQ(network.requested.size(), 5u) << "one at each start, then one a second";

  E().SetPaused(true);
  E().SetPaused(false);  // the resume starts it again, at once
  const std::size_t afterResume = network.requested.size();
  E().SetFocus(false);
  Run(3);
  EXPECT_EQ(network.requested.size(), afterResume);
  E().SetFocus(true);
  Run(0.1);
  EXPECT_EQ(network.requested.size(), afterResume + 1);
}

TEST_F(Connectivity, TheSettingsButtonOpensTheWifiSettings) {
  Make();
  Frames(1);
  settingsButton->Press();
  EXPECT_EQ(activity.wifiSettingsOpened, 1);
}

TEST_F(Connectivity, TheNoAdsNoticeFollowsItsEvents) {
  Make();
  Frames(1);
  UINotifEvent::OnHandleNoAds(true);
  EXPECT_TRUE(notices->_noAdsPanel->ActiveSelf());
  UINotifEvent::OnHandleNoAds(false);
  Run(0.3);
  EXPECT_FALSE(notices->_noAdsPanel->ActiveSelf());
}

}  // namespace
