// Name-keyed notifications delivered on the main thread.
#include "foundation/notifications/notification_center.h"
#include "foundation/threading/main_thread_dispatcher.h"
#include "support/engine_fixture.h"

using namespace Kestal::Utilities;

namespace {
// Has no behaviour and serves as the observer's identity; the handlers sit in a table on the same
// object.
struct Watcher : engine::Component {};
}  // namespace

class Notifications : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MainThreadDispatcher::Instance();
  }
  Watcher& MakeWatcher(std::vector<std::string>& seen) {
    auto& o = engine::CreateObject("Watcher");
    auto& table = o.AddComponent<NotificationHandlers>();
    // The table is keyed by the short name, but the handler records the name it was sent, so a
    // post of "Shop.Refresh" is stored in full. `seen` is held by reference and must outlive the
    // deliveries.
    table.handlers["Refresh"] = [&seen](const Notification& n) { seen.push_back(n.name); };
    return o.AddComponent<Watcher>();
  }
};

TEST_F(Notifications, ADottedNameCallsTheHandlerAfterTheLastDotNextFrame) {
  std::vector<std::string> seen;
  Watcher& a = MakeWatcher(seen);
  Watcher& b = MakeWatcher(seen);
  auto& center = NotificationCenter::DefaultCenter();
  center.AddObserver(&a, "Shop.Refresh");
  center.AddObserver(&a, "Shop.Refresh");  // once only
  center.AddObserver(&b, "Shop.Refresh");
  center.PostNotification(&a, "Shop.Refresh");
  EXPECT_TRUE(seen.empty());
  Frames(1);
  // One entry comes from each watcher. A third would mean that the repeated registration of `a`
  // was delivered twice.
  EXPECT_EQ(seen, (std::vector<std::string>{"Shop.Refresh", "Shop.Refresh"}));
}

TEST_F(Notifications, UnknownNamesAndGoneObserversDeliverNothing) {
  std::vector<std::string> seen;
  Watcher& a = MakeWatcher(seen);
  auto& center = NotificationCenter::DefaultCenter();
  engine::log::Capture capture;
  // Both refused posts log at once, with no frame in between.
  center.PostNotification(&a, "Nobody");
  center.PostNotification(&a, "");
  EXPECT_TRUE(capture.Contains("Notify list not found in PostNotification."));
  EXPECT_TRUE(capture.Contains("Null name sent to PostNotification."));
  center.AddObserver(&a, "Refresh");
  // The observer is never removed from the center, so the post below meets a registration whose
  // object is gone and must skip it.
  engine::Destroy(a.Owner());
  Frames(1);
  center.PostNotification(nullptr, "Refresh");
  Frames(1);
  EXPECT_TRUE(seen.empty());
}
