#pragma once
// Reads a written score (.score) into a laid-out Score. The format is described at the top of
// score_parser.cpp. Any mistake throws ScoreError, whose message reads "<file>:<line>:<column>:
// <reason>". Thread-safe (no shared state).

#include <stdexcept>
#include <string>
#include <string_view>

#include "synth/score.h"

namespace synth {

class ScoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Score ParseScore(std::string_view text, std::string_view fileName);

}  // namespace synth
