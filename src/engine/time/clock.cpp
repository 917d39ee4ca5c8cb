#include "engine/time/clock.h"

#include <algorithm>

namespace engine {

double Clock::BeginFrame(double realSeconds) {
  realSeconds = std::clamp(realSeconds, 0.0, kMaxFrameSeconds);
  ++frame_;
  realDelta_ = static_cast<float>(realSeconds);
  realTime_ += realSeconds;
  const double scaled = realSeconds * timeScale_;
  delta_ = static_cast<float>(scaled);
  time_ += scaled;
  fixedBacklog_ += scaled;
  return scaled;
}

void Clock::PausedFrame(double realSeconds) { pausedRealTime_ += std::clamp(realSeconds, 0.0, kMaxFrameSeconds); }

bool Clock::NextFixedStep() {
  // A little slack so that 61 frames a second do not skip a step from rounding alone.
  if (fixedBacklog_ + 1e-9 < kFixedStep) {
    inFixedStep_ = false;
    return false;
  }
  fixedBacklog_ -= kFixedStep;
  fixedTime_ += kFixedStep;
  inFixedStep_ = true;
  return true;
}

}  // namespace engine
