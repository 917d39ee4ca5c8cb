// Asynchronous scene loads, held activation, and objects that survive a load.
#include "support/engine_fixture.h"

using namespace engine;

namespace {
struct Marker : Component {};
}  // namespace

class SceneLoads : public EngineTest {};

TEST_F(SceneLoads, ProgressHoldsUntilActivationIsAllowed) {
  int prepared = 0;
  // Each prepare call adds a quarter, so preparation is complete on the fourth call.
  E().Scenes().Register({"Game",
                         [&] { return ++prepared / 4.f; },
                         [](SceneId) { CreateObject("GameRoot").AddComponent<Marker>(); }});
  auto load = E().Scenes().LoadAsync("Game");
  load->allowActivation = false;
  Frames(2);
  // Two frames mean two prepare calls, 2/4 = 0.5. Preparation fills only the first 0.9 of the bar,
  // so 0.5 * 0.9 = 0.45 is reported.
  EXPECT_FLOAT_EQ(load->Progress(), 0.45f);
  Frames(10);
  // Fully prepared but held: the last tenth comes only with activation, and until then no object
  // of the scene exists.
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(W().FindByName("GameRoot"), nullptr);
  load->allowActivation = true;
  Frames(1);
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1.f);
  EXPECT_NE(W().FindByName("GameRoot"), nullptr);
}

TEST_F(SceneLoads, ASingleLoadFreesTheOldSceneButNotWhatIsKept) {
  E().Scenes().Register({"Boot", nullptr, [](SceneId) {
                           CreateObject("Shell");
                           CreateObject("Splash");
                         }});
  E().Scenes().Register({"Game", nullptr, [](SceneId) { CreateObject("Salon"); }});
  E().Scenes().LoadNow("Boot");
  // Marked before "Game" activates, because that activation frees the objects of the old scene
  // that are not kept.
  W().KeepAcrossScenes(*W().FindByName("Shell"));
  auto load = E().Scenes().LoadAsync("Game");
  // With no prepare function, one frame is enough for the whole load.
  Frames(1);
  EXPECT_NE(W().FindByName("Shell"), nullptr);
  EXPECT_EQ(W().FindByName("Splash"), nullptr);
  EXPECT_NE(W().FindByName("Salon"), nullptr);
}

TEST_F(SceneLoads, FailuresAreReportedNotThrown) {
  E().Scenes().Register({"Broken", nullptr, [](SceneId) { throw std::runtime_error("no salon"); }});
  log::Capture capture;
  auto load = E().Scenes().LoadAsync("Broken");
  // An unregistered name still gives a load object, which carries the failure just as a throwing
  // scene does.
  auto missing = E().Scenes().LoadAsync("Nowhere");
  Frames(1);
  EXPECT_TRUE(load->Failed());
  EXPECT_EQ(load->Error(), "no salon");
  EXPECT_TRUE(missing->Failed());
  EXPECT_TRUE(capture.Contains("scene \"Broken\" failed to load: no salon"));
}
