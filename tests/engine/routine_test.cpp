// Routines and timed calls: order, time kinds, nesting, and ending with their owner.
#include <string>
#include <vector>

#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Runs coroutines and timed calls frame by frame and checks what they logged, counted or freed.
// Walker's routines write to its log around their waits; a test starts one, moves time on with
// Frames or Seconds, then reads the log or a counter. Starting a routine runs it up to its first
// wait at once, so the log can hold an entry before a frame has passed.
struct Walker : Component {
  std::vector<std::string> log;
  int* freedCounter = nullptr;

  // The name is taken by value so that it lives in the coroutine frame: a reference to the
  // temporary string in StartRoutine(w.Step("game", 0.5)) would dangle by the time the routine
  // resumes.
  Routine Step(std::string name, double seconds) {
    log.push_back(name + " begins");
    co_await Seconds(seconds);
    log.push_back(name + " ends");
  }
  Routine Turn() {
    co_await Step("walk", 1.0);
    co_await RealSeconds(0.5);
    co_await Step("leave", 0.0);
    log.push_back("done");
  }
  // A local whose destructor shows the frame was destroyed.
  struct Guard {
    int* counter;
    ~Guard() {
      if (counter) ++*counter;
    }
  };
  Routine Forever() {
    Guard g{freedCounter};
    // The loop has no exit, so g's destructor runs here when the suspended frame itself is
    // destroyed.
    for (;;) co_await NextFrame();
  }
  Routine Fails() {
    // Waiting first puts the throw in a later frame, on resumption and not inside StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("tripped");
  }
  Routine Catches() {
    try {
      co_await Fails();
    } catch (const std::runtime_error&) {
      log.push_back("caught");
    }
  }
};

class Routines : public EngineTest {
 protected:
  Walker& MakeWalker() { return CreateObject("Walker").AddComponent<Walker>(); }
};

}  // namespace

TEST_F(Routines, FirstStepRunsAtOnceAndNestedRoutinesResumeTheirCaller) {
  Walker& w = MakeWalker();
  w.StartRoutine(w.Turn());
  EXPECT_EQ(w.log, (std::vector<std::string>{"walk begins"}));
  Frames(55);  // 0.9 s
  EXPECT_EQ(w.log.size(), 1u);
  // 65 frames of 1/61 s make about 1.07 s, just past the 1 s wait.
  Frames(10);
  EXPECT_EQ(w.log.back(), "walk ends");
  Seconds(0.6);
  EXPECT_EQ(w.log, (std::vector<std::string>{"walk begins", "walk ends", "leave begins",
                                             "leave ends", "done"}));
  EXPECT_EQ(E().GetScheduler().RunningCount(), 0u);
}

TEST_F(Routines, GameTimeStandsStillAtTimeScaleZeroButRealTimeDoesNot) {
  Walker& w = MakeWalker();
  E().GetClock().SetTimeScale(0);
  w.StartRoutine(w.Step("game", 0.5));
  struct Real : Component {
    bool done = false;
    Routine Go() {
      co_await RealSeconds(0.5);
      done = true;
    }
  };
  auto& r = CreateObject("R").AddComponent<Real>();
  r.StartRoutine(r.Go());
  Seconds(1);
  EXPECT_TRUE(r.done);
  EXPECT_EQ(w.log.back(), "game begins");
  E().GetClock().SetTimeScale(1);
  // None of the 0.5 s ran down at scale 0, so the whole wait is still ahead and 0.6 s covers it.
  Seconds(0.6);
  EXPECT_EQ(w.log.back(), "game ends");
}

TEST_F(Routines, EndWithTheirOwnerOrItsDeactivation) {
  int freed = 0;
  Walker& w = MakeWalker();
  w.freedCounter = &freed;
  w.StartRoutine(w.Forever());
  Frames(3);
  w.Owner().SetActive(false);
  EXPECT_EQ(freed, 1) << "deactivation stops routines at once";
  w.Owner().SetActive(true);
  w.StartRoutine(w.Forever());
  Destroy(w.Owner());
  // Unlike deactivation, Destroy takes effect at the end of the frame, so the second count needs
  // one.
  Frames(1);
  EXPECT_EQ(freed, 2);
  EXPECT_EQ(E().GetScheduler().RunningCount(), 0u);
}

TEST_F(Routines, OwnerDestroyedByItsOwnRoutineIsSafe) {
  struct SelfDestruct : Component {
    Routine Go() {
      co_await NextFrame();
      Destroy(Owner());
      co_await NextFrame();
      ADD_FAILURE() << "resumed after the owner was freed";
    }
  };
  auto& s = CreateObject("S").AddComponent<SelfDestruct>();
  s.StartRoutine(s.Go());
  Frames(4);
  EXPECT_EQ(W().FindByName("S"), nullptr);
}

TEST_F(Routines, ErrorsReachTheAwaitingRoutineOrAreLoggedWithTheOwner) {
  Walker& w = MakeWalker();
  w.StartRoutine(w.Catches());
  Frames(2);
  EXPECT_EQ(w.log, (std::vector<std::string>{"caught"}));
  log::Capture capture;
  expectedErrors = 1;
  w.StartRoutine(w.Fails());
  Frames(2);
  EXPECT_TRUE(capture.Contains("Walker/Walker routine: uncaught error: tripped"));
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
  Walker& w = MakeWalker();
  w.Owner().SetActive(false);
  log::Capture capture;
  EXPECT_EQ(w.StartRoutine(w.Turn()), RoutineId{});
  EXPECT_TRUE(capture.Contains("cannot start"));
}

TEST_F(Routines, UntilChecksOncePerFrame) {
  struct Waiter : Component {
    int flag = 0;
    bool done = false;
    Routine Go() {
      co_await Until([this] { return flag == 2; });
      done = true;
    }
  };
  auto& wt = CreateObject("W").AddComponent<Waiter>();
  wt.StartRoutine(wt.Go());
  wt.flag = 1;
  Frames(2);
  EXPECT_FALSE(wt.done);
  wt.flag = 2;
  Frames(1);
  EXPECT_TRUE(wt.done);
}

TEST_F(Routines, TimedCallsRepeatAndCancelEvenFromInside) {
  Walker& w = MakeWalker();
  int once = 0, repeats = 0;
  w.Invoke([&] { ++once; }, 0.5);
  TimerId id{};
  // The lambda needs the id that this call returns, so it captures the variable by reference; the
  // first call comes after the assignment. Two seconds leave room for about ten calls, so a count
  // of 3 shows the cancel held.
  id = w.InvokeRepeating(
      [&] {
        if (++repeats == 3) w.CancelInvoke(id);
      },
      0.1, 0.2);
  Seconds(2);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeats, 3);
  w.Invoke([&] { ++once; }, 0.1);
  Destroy(w.Owner());
  Seconds(0.5);
  EXPECT_EQ(once, 1) << "a timed call ends with its owner";
}
