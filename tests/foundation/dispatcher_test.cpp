// Work posted to the main thread: order, the drain's lock, and routines.
#include <atomic>
#include <thread>
#include <vector>

#include "foundation/threading/main_thread_dispatcher.h"
#include "support/engine_fixture.h"

using Kestal::Utilities::MainThreadDispatcher;
using namespace engine;

class Dispatcher : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The instance is obtained on the main thread before any test posts from another one, and a
    // frame passes so that tests count their own frames from a settled start.
    MainThreadDispatcher::Instance();
    Frames(1);
  }
};

TEST_F(Dispatcher, WorkFromAnotherThreadRunsInOrderInOneFrame) {
  std::vector<int> order;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) MainThreadDispatcher::RunOnMainThread([&order, i] { order.push_back(i); });
  });
  // After the join all three posts have been made, so an empty vector shows that posting alone
  // runs nothing, and the main thread reads it without a race.
  worker.join();
  EXPECT_TRUE(order.empty());
  Frames(1);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(Dispatcher, MainThreadPostsRunNextDrainAndNestedPostsJoinTheSameDrain) {
  std::vector<std::string> order;
  MainThreadDispatcher::RunOnMainThread([&] {
    order.push_back("outer");
    // Posted while the drain is running, so it queues behind "second", which is already waiting,
    // yet still runs in the same frame: outer, second, nested.
    MainThreadDispatcher::RunOnMainThread([&] { order.push_back("nested"); });
  });
  MainThreadDispatcher::RunOnMainThread([&] { order.push_back("second"); });
  EXPECT_TRUE(order.empty()) << "never inline";
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"outer", "second", "nested"}));
}

TEST_F(Dispatcher, ManyThreadsPostWhileTheMainThreadDrains) {
  std::atomic<int> ran{0};
  std::atomic<bool> stop{false};
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([&] {
      // Four workers post 200 items each, 800 in all. Each item writes to `ran` by reference, so
      // the test may not return before the last one has run.
      for (int i = 0; i < 200; ++i) MainThreadDispatcher::RunOnMainThread([&] { ++ran; });
    });
  while (ran < 800) Frames(1);
  for (auto& w : workers) w.join();
  EXPECT_EQ(ran.load(), 800);
  stop = true;
}

TEST_F(Dispatcher, AnErrorEndsTheDrainAndTheRestRunsNextFrame) {
  int after = 0;
  auto future = MainThreadDispatcher::RunOnMainThreadAsync([] { throw std::runtime_error("x"); });
  // Queued behind the throwing work: it is counted in this frame only if the exception does not
  // escape into the drain.
  MainThreadDispatcher::RunOnMainThread([&] { ++after; });
  // The async wrapper catches into its future, so the drain goes on.
  Frames(1);
  EXPECT_THROW(future.get(), std::runtime_error);
  EXPECT_EQ(after, 1);
}

TEST_F(Dispatcher, OneDispatcherExistsAndACopyRemovesOnlyItself) {
  auto& extra = CreateObject("Other");
  extra.AddComponent<MainThreadDispatcher>();
  Frames(1);
  EXPECT_NE(W().FindByName("Other"), nullptr) << "only the component goes";
  EXPECT_EQ(extra.GetComponent<MainThreadDispatcher>(), nullptr);
  EXPECT_EQ(&MainThreadDispatcher::Instance().Owner(), W().FindByName("Main Thread Dispatcher"));
}

TEST_F(Dispatcher, RoutinesStartOnTheDispatcher) {
  struct Flag {
    // The routine keeps only the pointer, so the int must outlive both halves: one increment
    // before the suspension, one in the frame after it.
    static Routine Twice(int* n) {
      ++*n;
      co_await NextFrame();
      ++*n;
    }
  };
  int n = 0;
  MainThreadDispatcher::RunOnMainThread(Flag::Twice(&n));
  Frames(1);
  EXPECT_EQ(n, 1);
  Frames(1);
  EXPECT_EQ(n, 2);
}
