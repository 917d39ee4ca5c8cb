#include <cmath>

#include "synth/score.h"

namespace synth {

// Each beat's first half stretches to 0.5 + swing and its second half shrinks to match, so
// whole beats stay where they are and the off-beat eighth falls late.
double Score::TimeOf(double beat) const {
  const double whole = std::floor(beat);
  const double f = beat - whole;
  const double middle = 0.5 + swing;
  const double warped = f < 0.5 ? f * middle / 0.5 : middle + (f - 0.5) * (1 - middle) / 0.5;
  return (whole + warped) * SecondsPerBeat();
}

}  // namespace synth
