// Model recipes into .glb files: rigs, the items made on them, and props (model/recipe.h).
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "files.h"
#include "model/display_build.h"
#include "model/item_build.h"
#include "model/rig_build.h"
#include "model/textures.h"
#include "steps.h"

namespace bake {
namespace {

constexpr const char* kSkeleton = "models/skeleton.json";
constexpr const char* kFaceDrawing = "art/faces/Emotion01.svg";
// Passed along with the picture when the drawing exists; the neutral face goes with an empty key
// instead.
constexpr const char* kFaceKey = "art/faces/Emotion01";

bool IsRig(const std::string& input) { return input.rfind("models/rigs/", 0) == 0; }
std::string RigRecipe(const std::string& gender) { return "models/rigs/" + gender + ".model"; }

// The rig whose body a rig recipe shares (`like RIG`), or empty; read without the whole recipe,
// so that a broken recipe still hashes.
std::string LikeOf(const std::string& text) {
  // The first line with `like` followed by a second word decides; a bare `like` fails the second
  // extraction and the scan goes on.
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first, rig;
    if (words >> first >> rig && first == "like") return rig;
  }
  return "";
}

}  // namespace

// Lists the content files, besides the step's own recipe, that BakeModel reads for this step. The
// cases mirror its branches, so a file newly read there must be added here too. Paths are relative
// to the content folder, and the files they name need not exist.
std::vector<std::string> ModelReads(const Step& step, const StepContext& context) {
  std::vector<std::string> files = {kSkeleton};
  if (!model::ItemPathOfDisplay(step.key).empty()) files.push_back(RigRecipe("Female"));
  if (const std::string rig = model::RigOfItem(ModelPath(step)); !rig.empty()) files.push_back(RigRecipe(rig));
  if (IsRig(step.input)) {
    files.push_back(kFaceDrawing);
    const auto source = context.content / step.input;
    // A recipe that is not there adds no `like` rig instead of being read.
    if (std::filesystem::exists(source))
      if (const std::string like = LikeOf(ReadFile(source)); !like.empty()) files.push_back(RigRecipe(like));
  }
  return files;
}

// Picks one of four builds and writes its bytes. A rig is known by its input path, a display copy
// by its key, and an item by ModelPath, since a shared recipe's input names no rig; what fits none
// of these is a prop. The tests run in that order and the first match decides.
StepOutcome BakeModel(const Step& step, const StepContext& context) {
  const auto source = context.content / step.input;
  const std::string file = source.string(), text = ReadFile(source);
  const auto skeletonFile = context.content / kSkeleton;
  const std::string skeletonText = ReadFile(skeletonFile);
  std::string bytes, detail;
  if (IsRig(step.input)) {
    std::shared_ptr<const model::BuiltBody> body;
    if (const std::string like = LikeOf(text); !like.empty()) {
      const auto baseFile = context.content / RigRecipe(like);
      if (!std::filesystem::exists(baseFile)) throw std::runtime_error(file + ": made like " + like + ", whose recipe is not there");
      const auto base = model::CachedBody(ReadFile(baseFile), RigRecipe(like), baseFile.string(), skeletonText, skeletonFile.string());
      // The body is made from the named rig's body and this recipe's text, so a change to either
      // can alter the result.
      body = std::make_shared<const model::BuiltBody>(model::Alike(*base, text, step.input, file));
    } else {
      body = model::CachedBody(text, step.input, file, skeletonText, skeletonFile.string());
    }
    model::FacePicture face;
    const auto drawing = context.content / kFaceDrawing;
    // The drawing is optional: without it the rig gets the neutral face, at the same 512 by 512.
    if (std::filesystem::exists(drawing)) face = {model::DrawSvg(ReadFile(drawing), 512, 512, context.rsvg, drawing.string()), kFaceKey};
    else face = {model::DrawSvg(model::NeutralFaceSvg(), 512, 512, context.rsvg, file + " (the neutral face)"), ""};
    bytes = model::BakeRig(*body, face, detail);
  } else if (const std::string itemPath = model::ItemPathOfDisplay(step.key); !itemPath.empty()) {
    const std::string rigPath = RigRecipe("Female");
    const auto rigFile = context.content / rigPath;
    if (!std::filesystem::exists(rigFile)) throw std::runtime_error(file + ": shown on the rig " + rigPath + ", which is not there");
    const auto body = model::CachedBody(ReadFile(rigFile), rigPath, rigFile.string(), skeletonText, skeletonFile.string());
    bytes = model::BakeDisplay(*body, text, itemPath, file, detail);
  } else if (const std::string gender = model::RigOfItem(ModelPath(step)); !gender.empty()) {
    const std::string rigPath = RigRecipe(gender);
    const auto rigFile = context.content / rigPath;
    if (!std::filesystem::exists(rigFile)) throw std::runtime_error(file + ": made on the rig " + rigPath + ", which is not there");
    const auto body = model::CachedBody(ReadFile(rigFile), rigPath, rigFile.string(), skeletonText, skeletonFile.string());
    bytes = model::BakeItem(*body, text, ModelPath(step), file, detail);
  } else {
    bytes = model::BakeProp(text, step.input, file, model::ParseSkeleton(skeletonText, skeletonFile.string()), detail);
  }
  // Reached only when no branch has thrown, so a failed build leaves the output file untouched.
  WriteFileAtomic(context.out / step.output, bytes);
  return {"model", detail};
}

}  // namespace bake
