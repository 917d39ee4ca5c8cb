#pragma once
// A model recipe (content/models/**.model) read into what the builders use. Where the file lies
// says what it makes: rigs/NAME.model a rig, items/GENDER/KIND/NAME.model an item for that
// gender's rig (items/KIND/NAME.model: one for each rig, unless the rig's folder has its own),
// anything else a prop. Statements (recipe_text.h; shapes and cuts field_builder.h):
//
//   budget N                       triangles of the whole model (a rig's: of the body)
//   # rig only
//   skin #RRGGBB [gloss G]         the skin's colour
//   joint BONE X Y Z               moves a joint (a _L bone moves its _R twin mirrored)
//   span BONE X Y Z X Y Z          where a bone pulls at the skin, if not joint -> child
//   hold BONE above Y              skin above Y follows the bone alone
//   face top Y height H width W    the rectangle the face picture is laid on, from the front
//   body ... end                   the body's shapes
//   like RIG                       instead of a body: RIG's body, triangle for triangle, so that
//                                  the items made on RIG (their hidden triangles) fit this one
//   mesh NAME [covers shirt|pant] [skin] [budget N] ... end   a mesh of its own: pieces, or one
//                                  piece's lines; `skin`: in the skin's material, coloured with it
//   # item only
//   hides default pant | small steps | cloth SLOT...  game flags and the body colliders a cloth uses
//                                  (a cloth on a Lower_Dress slot rests on Foot_Dress_L/_R as well)
//   follows body                   a kind that hangs on a bone is worn skinned instead, with the
//                                  weights of the body under it (a belt that must not sink into a
//                                  waist reshaped by bones other than its own)
//   # in a piece (or a mesh or item of one piece)
//   piece NAME [budget N] ... end  one coloured part of the mesh
//   colour #RRGGBB [gloss G]       its colour (also `color`)
//   pattern dots|stripes|checks|gingham #RRGGBB [size S] [spacing P] [vertical]
//   fade #RRGGBB from Y to Y       blends to another colour between two heights
//   main                           the piece that takes the player's colour
//   skin body [anchor BONE] | skin bone BONE   weights from the body under it (standing-off
//                                  parts drift to the anchor), or one bone
//   hides no                       leaves the body under it shown
//   ...                            everything else: shapes and cuts
//
// Throws std::runtime_error "FILE:LINE: why".

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "model/recipe_text.h"
#include "model/skin_weights.h"

namespace bake::model {

enum class RecipeKind { Rig, Item, Prop };

enum class PatternKind { None, Dots, Stripes, Checks, Gingham };

struct Pattern {
  PatternKind kind = PatternKind::None;
  glm::vec4 colour{1};
  float size = 0.012f, spacing = 0.04f;
  bool vertical = false;
};

struct PieceRecipe {
  std::string name;
  int line = 0;
  int budget = 0;  // 0: a share of the mesh's by area
  glm::vec4 colour{1};
  float gloss = 0.3f;
  Pattern pattern;
  std::optional<glm::vec4> fadeColour;
  float fadeFrom = 0, fadeTo = 0;
  bool main = false, hides = true;
  std::string skinBone;  // skin bone: the one bone; skin body anchor: the anchor
  bool rigid = false;    // skin bone
  std::vector<Statement> shapes;
};

struct MeshRecipe {
  std::string name;
  int line = 0;
  std::string covers;  // "shirt", "pant" or ""
  bool skin = false;    // drawn in the skin's material
  int budget = 0;
  std::vector<PieceRecipe> pieces;
};

struct FaceRecipe {
  float top = 1.955f, height = 0.44f, width = 0.42f;
};

struct Recipe {
  RecipeKind kind = RecipeKind::Prop;
  std::string name, gender, itemKind;  // from the path: the model's name, and an item's folders
  int budget = 0;
  glm::vec4 skin{0.98f, 0.82f, 0.74f, 1};
  float skinGloss = 0.35f;
  std::vector<std::pair<std::string, glm::vec3>> joints;
  BodyWeightOptions weights;
  FaceRecipe face;
  std::vector<Statement> body;
  int bodyLine = 0;
  std::string like;  // the rig whose body this one shares
  bool hidesDefaultPant = false, smallSteps = false, followsBody = false;
  std::vector<std::string> cloth;
  std::vector<MeshRecipe> meshes;
};

// `path` is the recipe's place under the content folder ("models/rigs/Female.model").
Recipe ReadRecipe(const std::string& text, const std::string& path, const std::string& file);

// The rig an item's recipe is made for, from its path ("models/items/Female/Dress/X.model" ->
// "Female"); empty for other recipes.
std::string RigOfItem(const std::string& path);

}  // namespace bake::model
