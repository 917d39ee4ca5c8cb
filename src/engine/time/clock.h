#pragma once
// The engine's clocks. All of them advance only in Engine::Step, so a run fed the same frame
// lengths repeats exactly, and none of them jumps after a pause (the application does not step
// while paused, and a frame is never longer than kMaxFrameSeconds).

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

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  // Engine only: starts a frame of `realSeconds` and returns the game time it adds.
  double BeginFrame(double realSeconds);
  // Engine only: the fixed steps due this frame, each advancing FixedTime().
  bool NextFixedStep();
  void EndFixedSteps() { inFixedStep_ = false; }

 private:
  double time_ = 0, realTime_ = 0, fixedTime_ = 0, fixedBacklog_ = 0;
  float delta_ = 0, realDelta_ = 0, timeScale_ = 1;
  std::uint64_t frame_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
