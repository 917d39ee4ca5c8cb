#pragma once
// The engine's clocks. All of them advance only in Engine::Step, so a run fed the same frame
// lengths repeats exactly, and none of them jumps after a pause (a paused frame moves none of
// them, and a frame is never longer than kMaxFrameSeconds).
//
// Paused frames still take input and draw, so a screen shown over a paused game (a full-screen
// ad) counts its time in PausedRealTime(): the real seconds of the paused frames, which moves
// only while paused. RealTime() + PausedRealTime() moves in every frame.

#include <cstdint>

namespace engine {

class Clock {
 public:
  static constexpr double kFixedStep = 0.02;
  static constexpr double kMaxFrameSeconds = 1.0 / 3.0;

  // Game time: scaled by TimeScale(). Inside a fixed step, Delta() is the fixed step.
  double Time() const { return time_; }
  float Delta() const { return inFixedStep_ ? static_cast<float>(kFixedStep) : delta_; }
  // Real time since start, unaffected by the time scale.
  double RealTime() const { return realTime_; }
  float RealDelta() const { return realDelta_; }
  // The fixed-step clock: the game time of the last fixed step taken.
  double FixedTime() const { return fixedTime_; }
  std::uint64_t FrameCount() const { return frame_; }
  // Real seconds of the paused frames since start, each capped like any frame.
  double PausedRealTime() const { return pausedRealTime_; }

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  // Engine only: starts a frame of `realSeconds` and returns the game time it adds.
  double BeginFrame(double realSeconds);
  // Engine only: a paused frame of `realSeconds`, which moves PausedRealTime() alone.
  void PausedFrame(double realSeconds);
  // Engine only: the fixed steps due this frame, each advancing FixedTime().
  bool NextFixedStep();
  void EndFixedSteps() { inFixedStep_ = false; }

 private:
  double time_ = 0, realTime_ = 0, fixedTime_ = 0, fixedBacklog_ = 0, pausedRealTime_ = 0;
  float delta_ = 0, realDelta_ = 0, timeScale_ = 1;
  std::uint64_t frame_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
