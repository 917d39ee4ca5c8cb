#pragma once
// Running one planned step. Any thread: steps share nothing but the read-only context, and
// each writes only its own output file (whole, under a temporary name, then renamed).

#include <filesystem>
#include <string>

#include "plan.h"

namespace bake {

struct StepContext {
  std::filesystem::path content, out;
  std::string rsvg = "rsvg-convert";  // the SVG drawing program
};

struct StepOutcome {
  std::string type;    // the catalogue type
  std::string detail;  // for the progress line ("31.4 s, peak 0.85")
};

// The hash of all the step reads (the input, its size file) and its kind.
std::string InputHash(const Step& step, const StepContext& context);

// Throws std::runtime_error whose message names the input file and the reason.
StepOutcome RunStep(const Step& step, const StepContext& context);

// Called by RunStep per kind.
StepOutcome BakeSprite(const Step& step, const StepContext& context);

}  // namespace bake
