// The start-up lifecycle of service managers.
#include "foundation/services/service_manager.h"
#include "foundation/services/singleton_service_manager.h"
#include "support/engine_fixture.h"

using namespace Kestal::Core;
using namespace engine;

namespace {
struct Analytics : SingletonServiceManager<Analytics> {
  // Read only after the routine's second wait, so a test can change it any time before that.
  bool succeed = true;
  Routine OnFirstFrame() override {
    // The base step has to run first: it raises the start event and sets the status to Starting.
    // The extra frame after it lets a test see that state, with Starting after one frame and
    // Finished after two.
    co_await SingletonServiceManager<Analytics>::OnFirstFrame();
    co_await NextFrame();
    if (succeed) {
      OnInitSucceedHandler();
    } else {
      OnInitFailedHandler();
    }
  }
};
struct Provider : ServiceManager {};
}  // namespace

class Lifecycle : public EngineTest {};

TEST_F(Lifecycle, ASuccessRaisesSucceedThenFinishedOnce) {
  Analytics& a = Analytics::Instance();
  std::vector<std::string> events;
  // Listeners go in before the first frame, because the start event is raised during it.
  a.AddOnInitStartListener([&] { events.push_back("start"); });
  a.AddOnInitSucceedListener([&] { events.push_back("succeed"); });
  a.AddOnInitFailedListener([&] { events.push_back("failed"); });
  a.AddOnInitFinishedListener([&] { events.push_back("finished"); });
  Frames(1);
  EXPECT_EQ(a.GetManagerStatus(), ManagerStatus::Starting);
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "succeed", "finished"}));
  EXPECT_TRUE(a.IsInitialized());
  EXPECT_EQ(a.GetManagerStatus(), ManagerStatus::Finished);
}

TEST_F(Lifecycle, ASecondStartAfterSuccessIsRefused) {
  Analytics& a = Analytics::Instance();
  Frames(2);
  log::Capture capture;
  expectedErrors = 1;
  // The qualified call skips the override above and runs the base step alone, so nothing here
  // reports a second result. The routine runs at once up to its first wait, which is why the log
  // can be checked without a frame.
  a.StartRoutine(a.SingletonServiceManager<Analytics>::OnFirstFrame());
  EXPECT_TRUE(capture.Contains("Cant start manager multiple times"));
  EXPECT_EQ(a.GetManagerStatus(), ManagerStatus::Finished);
}

TEST_F(Lifecycle, AFailureFinishesUninitialisedAndMayStartAgain) {
  Analytics& a = Analytics::Instance();
  a.succeed = false;
  int failed = 0, finished = 0;
  a.AddOnInitFailedListener([&] { ++failed; });
  a.AddOnInitFinishedListener([&] { ++finished; });
  Frames(2);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(finished, 1);
  // Finished says only that the attempt has ended; IsInitialized tells success from failure. After
  // a failure the base step is accepted again and the status returns to Starting.
  EXPECT_FALSE(a.IsInitialized());
  EXPECT_EQ(a.GetManagerStatus(), ManagerStatus::Finished);
  a.StartRoutine(a.SingletonServiceManager<Analytics>::OnFirstFrame());
  EXPECT_EQ(a.GetManagerStatus(), ManagerStatus::Starting);
}

TEST_F(Lifecycle, ProvidersStartWithoutAStartEvent) {
  // The log lines below carry the name of the object, not that of the component type.
  auto& p = CreateObject("MaxMediation").AddComponent<Provider>();
  log::Capture capture;
  Frames(1);
  EXPECT_TRUE(capture.Contains("MaxMediation is starting..."));
  EXPECT_EQ(p.GetManagerStatus(), ManagerStatus::Starting);
  // Provider never reports a result by itself, so the test does it from outside; this one call
  // logs both the success and the finish.
  p.OnInitSucceedHandler();
  EXPECT_TRUE(capture.Contains("MaxMediation init succeed"));
  EXPECT_TRUE(capture.Contains("MaxMediation was finished"));
}
