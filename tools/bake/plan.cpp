/*
 * Turns a content folder into an ordered list of bake steps and a list of complaints. PlanSteps
 * walks the folder, reports unusable names, and picks a step kind from each file's first folder
 * and extension. Derived work follows in a fixed order: size files are joined to their drawings,
 * shared recipes fill in for rigs lacking their own, icons come from the models, then display
 * copies. A last pass enforces unique keys before the list is sorted by kind.
 */
#include "plan.h"

#include <algorithm>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "model/display_build.h"

namespace bake {
namespace {

constexpr std::string_view kSidecar = ".sprite.json";

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string FirstFolder(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow. 0xC3 shifted right by 5 is 0x6, so
    // one more is due; a stray continuation byte such as 0xA9 fits no pattern and gives -1.
    const int more = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xe ? 2 : (byte >> 3) == 0x1e ? 3 : -1;
    // i + more is the index of the character's last byte, so a sequence cut off at the end fails
    // here before the loop below reads past the text.
    if (more < 0 || i + static_cast<std::size_t>(more) >= text.size()) return false;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(more); ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

// The rule the game's catalogue applies to keys and file names, and the catalogue's encoding.
std::optional<std::string> NameProblem(std::string_view path) {
  for (char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') return "holds a backslash";
    if (byte < 0x20 || byte == 0x7f) return "holds a control character";
  }
  if (!IsUtf8(path)) return "is not UTF-8";
  return std::nullopt;
}

// The name with control bytes written as \xNN, so that a message prints safely.
std::string Printable(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    out += byte < 0x20 || byte == 0x7f ? fmt::format("\\x{:02x}", byte) : std::string(1, c);
  }
  return out;
}

// models/items/KIND/NAME.model: an item recipe shared by both rigs (no rig folder).
bool IsSharedItem(const std::string& file) {
  std::vector<std::string> parts;
  for (std::size_t at = 0, slash; at <= file.size(); at = slash + 1) {
    slash = std::min(file.find('/', at), file.size());
    parts.push_back(file.substr(at, slash - at));
  }
  // models/items/hat/cap.model splits into four parts and is shared;
  // models/items/Female/hat/cap.model has five and belongs to one rig.
  return parts.size() == 4 && parts[0] == "models" && parts[1] == "items";
}

}  // namespace

// For a shared recipe this path comes from the key, as in models/items/Male/hat/cap.model, and
// need not exist on disk; step.input is the file to read.
std::string ModelPath(const Step& step) {
  return step.key + ".model";
}

std::vector<Step> PlanSteps(const std::filesystem::path& content, std::vector<std::string>& errors) {
  std::vector<std::string> files;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(content, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!name.empty() && name[0] == '.') {
      // Skipping the entry alone would still descend into it, so a hidden folder's contents are
      // cut off here too.
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file()) continue;
    const std::string relative = it->path().lexically_relative(content).generic_string();
    if (relative == "addresses.json") continue;
    files.push_back(relative);
  }
  if (error) errors.push_back(fmt::format("{}: cannot be listed: {}", content.string(), error.message()));
  // Directory order is unspecified. Sorting makes the plan repeatable and settles which of two
  // files with one key is kept.
  std::sort(files.begin(), files.end());

  std::vector<Step> steps;
  std::vector<Step> shared;                     // the steps of recipes that both rigs share
  std::map<std::string, std::string> sidecars;  // svg path -> its size file
  for (const std::string& file : files) {
    if (auto problem = NameProblem(file)) {
      errors.push_back(fmt::format("{}: the name {}", Printable((content / file).string()), *problem));
      continue;
    }
    const std::string folder = FirstFolder(file);
    const std::string extension = std::filesystem::path(file).extension().string();
    Step step;
    step.input = file;
    if (folder == "art" && EndsWith(file, kSidecar)) {
      sidecars[file.substr(0, file.size() - kSidecar.size()) + ".svg"] = file;
      continue;
    }
    step.key = file.substr(0, file.size() - extension.size());
    if (folder == "tables" && extension == ".json") {
      step = {StepKind::Table, file, "", file, step.key, "table"};
    } else if (folder == "art" && extension == ".svg") {
      step = {StepKind::Sprite, file, "", step.key + ".png", step.key, "sprite"};
    } else if (folder == "models" && extension == ".model" && IsSharedItem(file)) {
      // One step per rig; a recipe of the same name in a rig's own folder takes its place.
      const std::string rest = step.key.substr(std::string("models/items/").size());
      for (const char* rig : {"Female", "Male"}) {
        const std::string key = fmt::format("models/items/{}/{}", rig, rest);
        shared.push_back({StepKind::Model, file, "", key + ".glb", key, "model"});
      }
      continue;
    } else if (folder == "models" && extension == ".model") {
      // Reached only by recipes that IsSharedItem turned down; tested earlier, this branch would
      // turn a shared recipe into one model without a rig.
      step = {StepKind::Model, file, "", step.key + ".glb", step.key, "model"};
    } else if (folder == "sound" && extension == ".score") {
      step = {StepKind::Sound, file, "", step.key + ".wav", step.key, "sound"};
    } else {
      step = {StepKind::Copy, file, "", file, step.key, extension == ".wav" ? "sound" : "file"};
    }
    if (step.key.empty() || EndsWith(step.key, "/")) step.key = file;  // a name that is all extension
    steps.push_back(step);
  }
  for (Step& step : steps)
    if (auto it = sidecars.find(step.input); it != sidecars.end()) {
      step.sidecar = it->second;
      // Matched entries are erased, so what stays in the map is the size files without a drawing
      // step.
      sidecars.erase(it);
    }
  for (const auto& [svg, sidecar] : sidecars)
    errors.push_back(fmt::format("{}: a size file without {}", (content / sidecar).string(), svg));

  std::map<std::string, std::string> byKey;
  std::vector<Step> kept;
  // Keys of the direct steps go in first, so a shared step whose key is taken is dropped silently
  // instead of being reported as a duplicate below.
  for (const Step& step : steps) byKey.emplace(step.key, step.input);
  for (const Step& step : shared)
    if (byKey.emplace(step.key, step.input).second) steps.push_back(step);
  for (Step& icon : IconSteps(steps)) steps.push_back(std::move(icon));
  // The booths' display copies, made from each item's Female recipe.
  const std::size_t made = steps.size();
  // The bound is fixed and steps are reached by index because push_back may move the vector; the
  // copies added here are not visited themselves.
  for (std::size_t i = 0; i < made; ++i)
    if (steps[i].kind == StepKind::Model)
      if (const std::string key = model::DisplayKeyOf(steps[i].key); !key.empty())
        steps.push_back({StepKind::Model, steps[i].input, "", key + ".glb", key, "model"});
  byKey.clear();
  for (const Step& step : steps) {
    // The first step with a key wins. art/x.png and art/x.svg both have the key art/x; the .png
    // sorts first and is kept, and the .svg is reported.
    auto [it, fresh] = byKey.emplace(step.key, step.input);
    if (!fresh) {
      errors.push_back(fmt::format("{}: its key \"{}\" is also that of {}", (content / step.input).string(),
                                   step.key, (content / it->second).string()));
      continue;
    }
    kept.push_back(step);
  }
  // Stable, so steps of one kind keep the order built above. Icon is the last enumerator, which
  // puts icons behind the models they are drawn from.
  std::stable_sort(kept.begin(), kept.end(), [](const Step& a, const Step& b) { return a.kind < b.kind; });
  return kept;
}

std::vector<std::string> LabelsOf(const std::string& key, const std::string& type) {
  std::vector<std::string> labels;
  // A key without a folder gets no folder label.
  if (std::string folder = FirstFolder(key); !folder.empty()) labels.push_back(folder);
  if (type == "music") labels.push_back("music");
  return labels;
}

}  // namespace bake
