#pragma once
// One note of one instrument, rendered alone in mono at full velocity scale. Pure functions of
// their arguments (the seed feeds the noise), so a note renders the same wherever it falls.

#include <cstdint>
#include <vector>

#include "synth/score.h"

namespace synth {

// A pitched note held for `heldSeconds`, then released: starts and ends at zero.
std::vector<float> RenderTone(const Instrument& instrument, double pitch, double heldSeconds,
                              double velocity, std::uint32_t seed);

// A drum hit: its length is its own decay, not the written length.
std::vector<float> RenderDrum(const Instrument& instrument, double velocity, std::uint32_t seed);

// The longest a note of `instrument` rings after it is let go (or a drum after it is hit).
double TailSeconds(const Instrument& instrument);

}  // namespace synth
