#pragma once
// Running one planned step. Any thread: steps share nothing but the read-only context, and
// each writes only its own output file (whole, under a temporary name, then renamed).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "plan.h"

namespace bake {

struct StepContext {
  std::filesystem::path content, out;
  std::string rsvg = "rsvg-convert";  // the SVG drawing program
  std::string icons = "item_icons";   // the icon drawing program (icons/item_icons.cpp)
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

StepOutcome BakeIcon(const Step& step, const StepContext& context);  // a batch of one

// Icons are drawn from baked models, so after them, and many to one start of the icon program.
// DrawIcons draws those of steps[i] for each i in `which` (all icon steps whose models are in the
// output folder), running up to `jobs` programs at once. It calls `done(i, error, seconds)` once
// per icon, from any thread, as its batch ends: `error` is empty when the icon is in place, else
// names the recipe, the model and the reason, and the old icon (if any) is left as it was.
struct IconPhase {
  int drawn = 0, starts = 0;  // icons drawn, programs started
  double seconds = 0;
};
IconPhase DrawIcons(const std::vector<Step>& steps, const std::vector<std::size_t>& which, const StepContext& context,
                    std::size_t jobs, const std::function<void(std::size_t, const std::string&, double)>& done);

// The icon program beside the running one, else "item_icons" from PATH.
std::string DefaultIconProgram();
// An icon's hash for InputHash: its model's bytes and the icon program's own.
std::string IconHash(const Step& step, const StepContext& context);

// The files besides its own that a model recipe is made from, relative to the content folder:
// the skeleton, an item's rig recipe, a rig's face drawing, the recipe of a rig it is `like`.
std::vector<std::string> ModelReads(const Step& step, const StepContext& context);

}  // namespace bake
