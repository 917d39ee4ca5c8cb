#pragma once
// Renders a laid-out score to 16-bit stereo at kRate. Thread-safe; deterministic (the same
// score gives the same samples).
//
// A looping score lasts exactly its song: whatever rings past the end (releases, echoes, the
// room) is added back from its start, so playing it over and over sounds like an endless
// performance with no seam. A score that does not loop lasts until its last sound has died
// away (below -60 dB of the peak), then fades over 10 ms. Either way the result is scaled so
// that its peak is exactly the score's peak (at most 0.98 of full scale): nothing clips.

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "synth/effects.h"
#include "synth/score.h"

namespace synth {

struct MixOptions {
  int repeats = 1;   // the song played this many times in a row
  bool wrap = true;  // fold tails onto the start when the score loops
};

// The raw mix, before trimming and scaling: the song `repeats` times plus its tail, or (when
// looping and wrapping) exactly `repeats` songs long.
Channels Mix(const Score& score, MixOptions options = {});

struct Rendered {
  std::vector<std::int16_t> samples;  // interleaved left, right
  double rawPeak = 0;                 // the mix's peak before scaling
  std::size_t Frames() const { return samples.size() / 2; }
  double Seconds() const { return static_cast<double>(Frames()) / kRate; }
};

// Throws std::runtime_error when the score renders silence.
Rendered Render(const Score& score);

}  // namespace synth
