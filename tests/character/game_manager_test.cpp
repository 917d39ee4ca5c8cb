// The shell: the profile at start, the loading screen's timeline, and saving.
#include "character/audio_manager.h"
#include "character/game_manager.h"
#include "character/load_scene_system.h"
#include "character/user_data_service.h"
#include "support/engine_fixture.h"

namespace {

class Shell : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UserData::SetInstance(nullptr);
    // The first function reports how far the scene is prepared: 0 for its first three calls and 1
    // from the fourth on. The second builds the scene and notes the time, which tells the tests
    // when the load was let through.
    E().Scenes().Register({"Game", [this] { return prepareFrames++ >= 3 ? 1.f : 0.f; },
                           [this](engine::SceneId) {
                             builtAt = E().GetClock().RealTime();
                             engine::CreateObject("Salon");
                           }});
  }
  GameManager& Build(bool testMode = false) {
    // The scope stays open until Build returns, so testMode, the fill bar and the loading screen
    // are all assigned before it closes.
    engine::World::BuildScope scope(W());
    auto& root = engine::CreateObject("GameManager");
    auto& gm = root.AddComponent<GameManager>();
    gm.testMode = testMode;
    auto& screen = engine::CreateObject("Loading");
    screen.SetActive(false);
    loading = &screen.AddComponent<LoadSceneSystem>();
    bar = &engine::CreateObject("Bar", &screen).AddComponent<engine::UiImage>();
    loading->fillBar = bar;
    gm.loadSceneSystem = loading;
    return gm;
  }
  int prepareFrames = 0;
  double builtAt = -1;
  LoadSceneSystem* loading = nullptr;
  engine::UiImage* bar = nullptr;
};

}  // namespace

TEST_F(Shell, TheBarRunsFreelyToTheHalfThenFollowsTheLoad) {
  Build();
  // The bar starts after 1 second and gains a seventh per second, so it reaches the half at 1 +
  // 3.5 = 4.5 seconds. This stops at 4.4, just short of it, and the next step ends at 4.6, just
  // past it.
  Seconds(1.0 + 3.4);
  EXPECT_LT(builtAt, 0) << "held until the bar reaches the half";
  EXPECT_NEAR(bar->fillAmount, 3.4 / 7, 0.02);
  Seconds(0.2);
  EXPECT_GT(builtAt, 4.4);
  EXPECT_NE(W().FindByName("Salon"), nullptr);
  EXPECT_NE(W().FindByName("GameManager"), nullptr) << "the shell survives the load";
  Seconds(3.2);  // 7.8 s
  EXPECT_TRUE(loading->Owner().ActiveSelf());
  Seconds(0.4);
  EXPECT_FALSE(loading->Owner().ActiveSelf()) << "done about 8 s after the first frame";
  // The screen closes with the bar almost full, so nothing may wait for a fill of exactly 1.
  EXPECT_GT(bar->fillAmount, 0.98f);
  EXPECT_LT(bar->fillAmount, 1.f);
}

TEST_F(Shell, TestModeAddsItsBonusOnTopOfTheStoredProfile) {
  E().Prefs().SetString("UserData", R"({"gold":40,"star":2})");
  Build(true);
  // The stored 40 gold and 2 stars are kept, with 100000 and 1000 added to them.
  EXPECT_EQ(UserDataService::GetGold(), 100040);
  EXPECT_EQ(UserDataService::GetStar(), 1002);
}

TEST_F(Shell, AChangedProfileIsSavedAtTheEndOfTheFrameAndOnPause) {
  Build();
  Frames(1);
  UserDataService::AddGold(25);
  Frames(1);
  // A new profile holds 500 gold, and the 25 added above must be in the stored text after a single
  // frame.
  EXPECT_NE(E().Prefs().GetString("UserData").find("\"gold\":525"), std::string::npos);
  engine::log::Capture capture;
  E().SetPaused(true);
  EXPECT_TRUE(capture.Contains("Pause Save"));
  E().SetPaused(false);
  EXPECT_FALSE(capture.Contains("Resume"));
  E().Quit();
  EXPECT_TRUE(capture.Contains("Quit Save"));
}

TEST_F(Shell, AFailedSceneIsReportedAndEndsTheRunWithAnError) {
  // Takes the place of the scene registered in SetUp, under the same name. The 5 seconds below run
  // past the 4.5 at which the load is let through, so the builder does get to throw.
  E().Scenes().Register({"Game", nullptr, [](engine::SceneId) { throw std::runtime_error("no salon"); }});
  Build();
  Seconds(5);
  EXPECT_TRUE(E().QuitRequested());
  EXPECT_EQ(E().ExitCode(), 1);
  EXPECT_NE(loading->Failure().find("no salon"), std::string::npos);
}
