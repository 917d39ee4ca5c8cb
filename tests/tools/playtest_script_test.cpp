// The playtest script language and its runner, against a small fake game.
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "runner.h"
#include "script.h"

using namespace playtest;

// Bad lines do not stop the parse: they are collected in `errors` while the good steps around them
// are kept.
TEST(PlaytestScript, ParsesEveryStepAndNamesBadLines) {
  const Script s = Parse(
      "# a comment\n"
      "wait 1.5\nuntil startBtn\nuntil ClaimGold/noThankBtn 10\ntap startBtn\ntap 540 960\n"
      "drag Camera -200 0\nexpect goldTxt 500 gold\nabsent Ad\nscreen\nshot out.png\n"
      "pause\nresume\nmonkey 5\nstats 2\nwalk HairSalon\nkill\n"
      "jump 3\nwait soon\ntap\n");
  ASSERT_EQ(s.steps.size(), 16u);
  // An `until` without a number waits up to 60 seconds.
  EXPECT_EQ(s.steps[1].seconds, 60);
  EXPECT_EQ(s.steps[2].name, "ClaimGold/noThankBtn");
  EXPECT_EQ(s.steps[2].seconds, 10);
  EXPECT_EQ(s.steps[4].verb, Verb::TapAt);
  EXPECT_EQ(s.steps[5].x, -200);
  // Everything after the name is the expected text, spaces included.
  EXPECT_EQ(s.steps[6].text, "500 gold");
  ASSERT_EQ(s.errors.size(), 3u);
  EXPECT_EQ(s.errors[0].line, 18);
  EXPECT_NE(s.errors[1].message.find("not a number"), std::string::npos);
}

// The first argument decides the kind. After a name, the two numbers are the movement and land in
// `x` and `y`; after a starting place, `x` and `y` hold that place and the movement goes into `dx`
// and `dy`. A last number, if given, is the duration, otherwise 0.3 seconds.
TEST(PlaytestScript, ADragStartsAtANamedThingOrAtAPlaceOnTheScreen) {
  const Script s = Parse("drag Camera -200 0 1\ndrag 540 1400 366 -10\ndrag 540 1400 366 0 0.5\ndrag Camera 1 2 3 4\n");
  ASSERT_EQ(s.steps.size(), 3u);
  EXPECT_EQ(s.steps[0].verb, Verb::Drag);
  EXPECT_EQ(s.steps[0].name, "Camera");
  EXPECT_EQ(s.steps[0].seconds, 1);
  EXPECT_EQ(s.steps[1].verb, Verb::DragAt);
  EXPECT_EQ(s.steps[1].x, 540);
  EXPECT_EQ(s.steps[1].y, 1400);
  EXPECT_EQ(s.steps[1].dx, 366);
  EXPECT_EQ(s.steps[1].dy, -10);
  EXPECT_EQ(s.steps[1].seconds, 0.3);
  EXPECT_EQ(s.steps[2].seconds, 0.5);
  ASSERT_EQ(s.errors.size(), 1u);
  // After a name there is room for a movement and a duration, so a fourth number is an error.
  EXPECT_EQ(s.errors[0].line, 4);
}

namespace {

// A screen with one button that appears after `appearAfter` frames and counts its taps.
class FakeHost : public Host {
 public:
  int frame = 0, appearAfter = 0, taps = 0;
  bool covered = false, fingerDown = false;
  std::uint64_t errors = 0;

  void Frame(bool) override { ++frame; }
  double FrameSeconds() const override { return 1.0 / 61; }
  // Answers to the short name and to the path alike; any other name gets a default Target. With
  // `appearAfter` at 30 the button is on screen from frame 30 but at rest from frame 40, which
  // lets a test see whether the runner waits for it to settle.
  Target Find(const std::string& name) override {
    if (name != "startBtn" && name != "Lobby/startBtn") return {};
    Target t;
    t.name = "startBtn";
    t.onScreen = frame >= appearAfter;
    t.atRest = frame >= appearAfter + 10;
    t.touchable = true;
    t.reachable = !covered;
    t.centre = {540, 300};
    t.text = "Start";
    return t;
  }
  std::vector<Target> Touchables() override { return {Find("startBtn")}; }
  std::string Listing() override { return "  startBtn \"Start\"\n"; }
  void FingerDown(int, glm::vec2) override { fingerDown = true; }
  void FingerMove(int, glm::vec2) override {}
  // A tap counts when the finger lifts after having been down, and if the button is uncovered at
  // that moment.
  void FingerUp(int, glm::vec2) override {
    if (fingerDown && !covered) ++taps;
    fingerDown = false;
  }
  bool WalkToward(const std::string&, std::string& error) override {
    error = "there is no stick in this scene";
    return false;
  }
  void Stick(glm::vec2) override {}
  void Pause(bool) override {}
  bool Shot(const std::string&, std::string&) override { return true; }
  std::string Stats(double) override { return "{}"; }
  std::uint64_t UncaughtErrors() const override { return errors; }
  bool QuitRequested() const override { return false; }
  void Quit() override {}
  void Kill() override {}
};

// The host keeps its frame count and taps from one script to the next, whereas `output` is
// replaced on each call.
int RunText(FakeHost& host, const std::string& text, std::string* output = nullptr) {
  std::ostringstream out;
  const int code = Run(Parse(text), host, out, 1);
  if (output) *output = out.str();
  return code;
}

}  // namespace

TEST(PlaytestRunner, TapsWaitForTheTargetToRestAndUntilTimesOut) {
  FakeHost host;
  host.appearAfter = 30;
  EXPECT_EQ(RunText(host, "until startBtn 2\ntap Lobby/startBtn\nexpect startBtn Start\n"), 0);
  EXPECT_EQ(host.taps, 1);
  FakeHost late;
  // Frame 1000 is over 16 seconds in at 61 frames a second, while this script gives up after about
  // 1.5 seconds.
  late.appearAfter = 1000;
  std::string out;
  EXPECT_EQ(RunText(late, "wait 0.5\nuntil startBtn 1\n", &out), 1);
  EXPECT_NE(out.find("line 2: until startBtn 1"), std::string::npos);
  EXPECT_NE(out.find("not on screen at rest within 1 s"), std::string::npos);
  EXPECT_NE(out.find("startBtn \"Start\""), std::string::npos) << "a failure shows the screen";
}

TEST(PlaytestRunner, ACoveredOrMissingButtonFailsAndTheScriptStopsThere) {
  FakeHost host;
  host.covered = true;
  std::string out;
  EXPECT_EQ(RunText(host, "tap startBtn\nwait 100\n", &out), 1);
  EXPECT_NE(out.find("covered"), std::string::npos);
  // The wait alone would have taken 6,100 frames.
  EXPECT_LT(host.frame, 100) << "the wait after the failure never ran";
  FakeHost other;
  EXPECT_EQ(RunText(other, "expect startBtn Stop\n", &out), 1);
  EXPECT_EQ(RunText(other, "absent startBtn\n", &out), 1);
  EXPECT_EQ(RunText(other, "tap nothing\n", &out), 1);
  EXPECT_NE(out.find("there is no \"nothing\""), std::string::npos);
}

TEST(PlaytestRunner, AnUncaughtErrorFailsTheStepItHappenedIn) {
  struct Erring : FakeHost {
    void Frame(bool d) override {
      FakeHost::Frame(d);
      if (frame == 20) ++errors;
    }
  } host;
  std::string out;
  EXPECT_EQ(RunText(host, "wait 0.1\nwait 1\nwait 1\n", &out), 1);
  EXPECT_NE(out.find("line 2"), std::string::npos);
}

TEST(PlaytestRunner, WaitAdvancesWholeFramesOfSimulatedTime) {
  FakeHost host;
  EXPECT_EQ(RunText(host, "wait 1\n"), 0);
  // Exactly 61: rounding in the sum of 1/61 s steps must not cost an extra frame.
  EXPECT_EQ(host.frame, 61);
}

TEST(PlaytestRunner, WhatIsCoveredIsNotSeenAndAStepThatThrowsNamesItsLine) {
  struct Uncovering : FakeHost {
    void Frame(bool d) override {
      FakeHost::Frame(d);
      // Covered up to frame 39 and clear from frame 40. The flag is also set by hand before the
      // run, because the runner may look before the first frame.
      covered = frame < 40;
    }
  } host;
  host.covered = true;
  EXPECT_EQ(RunText(host, "until startBtn\nexpect startBtn\n"), 0);
  EXPECT_GE(host.frame, 40) << "until waited for the cover to go";

  FakeHost covered;
  covered.covered = true;
  std::string out;
  EXPECT_EQ(RunText(covered, "expect startBtn\n", &out), 1);
  EXPECT_NE(out.find("covered by something else"), std::string::npos) << out;
  // A covered button counts as absent even though the host reports it as on screen.
  EXPECT_EQ(RunText(covered, "absent startBtn\n"), 0);

  struct Throwing : FakeHost {
    void Frame(bool d) override {
      FakeHost::Frame(d);
      if (frame == 70) throw std::runtime_error("the scene broke");
    }
  } throwing;
  EXPECT_EQ(RunText(throwing, "wait 1\nwait 1\n", &out), 1);
  EXPECT_NE(out.find("line 2: wait 1\n  failed: the scene broke\n  on screen:\n"), std::string::npos) << out;
}
