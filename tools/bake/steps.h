#pragma once
// Running one planned step. Any thread: steps share nothing but the read-only context, and
// each writes only its own output file (whole, under a temporary name, then renamed).

#include <filesystem>
#include <string>
#include <vector>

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

// The hash of all the step reads (the input, its size file, what a model recipe is made on) and
// its kind.
std::string InputHash(const Step& step, const StepContext& context);

// Throws std::runtime_error whose message names the input file and the reason.
StepOutcome RunStep(const Step& step, const StepContext& context);

// Called by RunStep per kind.
StepOutcome BakeSprite(const Step& step, const StepContext& context);
StepOutcome BakeModel(const Step& step, const StepContext& context);

// The files besides its own that a model recipe is made from, relative to the content folder:
// the skeleton, an item's rig recipe, a rig's face drawing, the recipe of a rig it is `like`.
std::vector<std::string> ModelReads(const Step& step, const StepContext& context);

}  // namespace bake
