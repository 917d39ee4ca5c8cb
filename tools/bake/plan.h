#pragma once
// What the bake does with each file under the content folder. Paths here are relative to the
// content (or output) folder, with '/' between segments.
//
//   tables/**.json  -> the same path, checked as JSON          type "table"
//   art/**.svg      -> art/**.png, drawn at its size           type "sprite"
//                      (X.sprite.json beside X.svg may set {"width", "height"} in pixels)
//   sound/**.score  -> sound/**.wav, rendered                  type "sound" or "music"
//   models/**.model -> models/**.glb, a model made by recipe    type "model" (model/recipe.h)
//                      and for an item (models/items/RIG/KIND/NAME.glb) art/icons/items/KIND/NAME.png,
//                      drawn from that model once it is baked                  type "sprite"
//   anything else   -> copied as it is                         type "sound" for .wav, else "file"
// Skipped: names starting with '.', and addresses.json at the top (the bake writes it).

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

enum class StepKind { Model, Sound, Sprite, Table, Copy, Icon };  // roughly slowest first; icons after models

struct Step {
  StepKind kind = StepKind::Copy;
  std::string input;    // the source file
  std::string sidecar;  // a sprite's size file, when there is one
  std::string output;   // the baked file
  std::string key;      // the input without its extension
  std::string type;     // the catalogue type (a sound may become music when baked)
  std::string model;    // an icon's baked model, in the output folder
};

// The recipe path a model step is made as: its input's, except that a recipe shared by both rigs
// (models/items/KIND/NAME.model) is made as models/items/RIG/KIND/NAME.model for each rig.
std::string ModelPath(const Step& step);

// Every step for the content folder, slowest kinds first, then by path. Problems (a name the
// game could not load, two inputs for one key, a size file without its SVG) go to `errors`,
// each naming the file; their steps are left out.
std::vector<Step> PlanSteps(const std::filesystem::path& content, std::vector<std::string>& errors);

// The icon steps of the model steps among `steps`: one per item KIND/NAME, drawn from its Female
// model, else its Male one, else another rig's. An icon's input is its model's recipe.
std::vector<Step> IconSteps(const std::vector<Step>& steps);

// The catalogue labels of a key: its first folder, and "music" for music.
std::vector<std::string> LabelsOf(const std::string& key, const std::string& type);

}  // namespace bake
