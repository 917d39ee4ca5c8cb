/*
 * Reads a recipe's text into a Recipe, taking the kind of model from its path. Parsed statements
 * are offered first to the block readers for `body` and `mesh`, then to the model-wide settings;
 * what is left over in an item or prop becomes a mesh of its own. Within a mesh, lines are sorted
 * into pieces, and lines that are no piece setting are kept unread, in order, as shapes for the
 * field builder. Checks that need the whole recipe come last.
 */
#include "model/recipe.h"

#include <filesystem>

#include <fmt/format.h>

#include "model/skeleton.h"

namespace bake::model {
namespace {

// "models/rigs/Female.model" gives three parts and "models/items/Female/Dress/X.model" five; the
// callers tell recipes apart by these counts.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  for (const auto& p : std::filesystem::path(path)) parts.push_back(p.string());
  return parts;
}

// A piece statement, or false when it belongs to the shapes.
bool ReadPieceStatement(const Statement& s, const std::string& file, PieceRecipe& piece) {
  // The cursor is local and the statement is not changed, so after a false return the caller can
  // still store the line whole as a shape.
  Words w(s, file);
  const std::string kind = w.Word("a kind");
  if (kind == "colour" || kind == "color") {
    piece.colour = w.Colour("a colour");
    if (w.Take("gloss")) piece.gloss = w.Number("a gloss");
  } else if (kind == "gloss") {
    piece.gloss = w.Number("a gloss");
  } else if (kind == "pattern") {
    const std::string name = w.Word("a pattern");
    static const std::map<std::string, PatternKind> kinds = {
        {"dots", PatternKind::Dots}, {"stripes", PatternKind::Stripes}, {"checks", PatternKind::Checks}, {"gingham", PatternKind::Gingham}};
    auto it = kinds.find(name);
    if (it == kinds.end()) w.Fail(fmt::format("no pattern \"{}\" (dots, stripes, checks or gingham)", name));
    piece.pattern.kind = it->second;
    piece.pattern.colour = w.Colour("the pattern's colour");
    // The options may come in any order, and a repeated one replaces the earlier value. The range
    // check waits until all are read.
    while (!w.Done()) {
      if (w.Take("size")) piece.pattern.size = w.Number("a size");
      else if (w.Take("spacing")) piece.pattern.spacing = w.Number("a spacing");
      else if (w.Take("vertical")) piece.pattern.vertical = true;
      else w.Fail(fmt::format("`pattern` does not take \"{}\"", w.Peek()));
    }
    if (piece.pattern.size <= 0 || piece.pattern.spacing <= 0) w.Fail("a pattern's size and spacing must be above 0");
  } else if (kind == "fade") {
    piece.fadeColour = w.Colour("a colour");
    if (!w.Take("from")) w.Fail("`fade` needs `from Y to Y`");
    piece.fadeFrom = w.Number("a height");
    if (!w.Take("to")) w.Fail("`fade` needs `from Y to Y`");
    piece.fadeTo = w.Number("a height");
  } else if (kind == "main") {
    piece.main = true;
  } else if (kind == "skin") {
    const std::string how = w.Word("body or bone");
    // The comma joins both assignments under the one `if`. `skinBone` serves both forms, and
    // `rigid` tells whether it is the only bone or just an anchor.
    if (how == "bone") piece.rigid = true, piece.skinBone = w.Word("a bone");
    else if (how == "body") piece.skinBone = w.Take("anchor") ? w.Word("a bone") : "";
    else w.Fail("`skin` takes body [anchor BONE] or bone BONE");
  } else if (kind == "hides") {
    const std::string v = w.Word("yes or no");
    if (v != "yes" && v != "no") w.Fail("`hides` takes yes or no");
    piece.hides = v == "yes";
  } else {
    return false;
  }
  // Leftover words are an error for settings only; a shape line has already returned false above,
  // so its extra words are not judged here.
  w.End();
  return true;
}

PieceRecipe ReadPiece(const std::string& name, int line, const std::vector<Statement>& body, const std::string& file) {
  PieceRecipe piece;
  piece.name = name, piece.line = line;
  for (const Statement& s : body) {
    if (s.block) Words(s, file).Fail(fmt::format("a `{}` block cannot be inside a piece", s.words[0]));
    // Shapes keep their order from the recipe, whatever settings stand between them.
    if (!ReadPieceStatement(s, file, piece)) piece.shapes.push_back(s);
  }
  return piece;
}

// The statements of a mesh: `piece` blocks, or the lines of its one piece.
MeshRecipe ReadMesh(const std::string& name, int line, const std::vector<Statement>& body, const std::string& file) {
  MeshRecipe mesh;
  mesh.name = name, mesh.line = line;
  std::vector<Statement> loose;
  for (const Statement& s : body) {
    if (s.block && s.words[0] == "piece") {
      Words w(s, file);
      // Steps over the keyword itself, so that the next word is the piece's name.
      w.Word("piece");
      // The block's lines are read before the header's budget; the two do not interfere, because
      // `w` only walks the header's words.
      PieceRecipe p = ReadPiece(w.Word("a name"), s.line, s.body, file);
      if (w.Take("budget")) p.budget = w.Integer("a triangle budget");
      w.End();
      mesh.pieces.push_back(std::move(p));
    } else if (s.block) {
      Words(s, file).Fail(fmt::format("a `{}` block cannot be inside a mesh", s.words[0]));
    } else {
      loose.push_back(s);
    }
  }
  // The single piece takes the mesh's own name and line. With no lines at all it has no shapes,
  // which ReadRecipe turns into an error at the end.
  if (mesh.pieces.empty()) mesh.pieces.push_back(ReadPiece(name, line, loose, file));
  else if (!loose.empty()) Words(loose.front(), file).Fail("once a mesh has pieces, its lines go inside them");
  return mesh;
}

}  // namespace

std::string RigOfItem(const std::string& path) {
  // The file name counts as the fifth part, so an item path without a gender folder has four and
  // gives an empty string.
  const auto parts = Split(path);
  return parts.size() == 5 && parts[0] == "models" && parts[1] == "items" ? parts[2] : "";
}

Recipe ReadRecipe(const std::string& text, const std::string& path, const std::string& file) {
  Recipe r;
  const auto parts = Split(path);
  r.name = std::filesystem::path(path).stem().string();
  if (parts.size() == 3 && parts[0] == "models" && parts[1] == "rigs") r.kind = RecipeKind::Rig;
  else if (parts.size() == 5 && parts[0] == "models" && parts[1] == "items") r.kind = RecipeKind::Item, r.gender = parts[2], r.itemKind = parts[3];
  if (r.kind == RecipeKind::Item && r.gender != "Female" && r.gender != "Male")
    throw std::runtime_error(fmt::format("{}: items are made for the Female or the Male rig, not \"{}\"", file, r.gender));
  const std::vector<Statement> statements = ParseStatements(text, file);
  const bool rig = r.kind == RecipeKind::Rig, item = r.kind == RecipeKind::Item;
  // Returns false for a line it does not know, leaving the decision to the loop below. Words that
  // also mean something inside a piece, such as `skin` and `hides`, are claimed here only under
  // extra conditions, so that `skin body` in an item still reaches its piece.
  auto top = [&](const Statement& s) {
    Words w(s, file);
    const std::string kind = w.Word("a kind");
    // Used for words that have no other meaning, where a clear message beats passing the line on
    // as a shape.
    auto only = [&](bool ok, const char* what) {
      if (!ok) w.Fail(fmt::format("`{}` is for {} recipes", kind, what));
    };
    if (kind == "budget") {
      r.budget = w.Integer("a triangle budget");
    } else if (kind == "skin" && rig) {
      r.skin = w.Colour("a skin colour");
      if (w.Take("gloss")) r.skinGloss = w.Number("a gloss");
    } else if (kind == "like") {
      only(rig, "rig");
      r.like = w.Word("a rig");
    } else if (kind == "joint") {
      only(rig, "rig");
      const std::string bone = w.Word("a bone");
      r.joints.push_back({bone, w.Point("a joint")});
    } else if (kind == "span") {
      only(rig, "rig");
      const std::string bone = w.Word("a bone");
      const glm::vec3 from = w.Point("a start"), to = w.Point("an end");
      r.weights.spans[bone] = {from, to};
      // A span from (0.2, 1.4, 0) on one side starts at (-0.2, 1.4, 0) on the other. Since both
      // sides are written, a later span for either bone replaces both. A bone without a twin is
      // its own other side and is skipped.
      if (OtherSide(bone) != bone) r.weights.spans[OtherSide(bone)] = {from * glm::vec3(-1, 1, 1), to * glm::vec3(-1, 1, 1)};
    } else if (kind == "hold") {
      only(rig, "rig");
      const std::string bone = w.Word("a bone");
      if (!w.Take("above")) w.Fail("`hold` needs `above Y`");
      r.weights.holdAbove.push_back({bone, w.Number("a height")});
    } else if (kind == "face") {
      only(rig, "rig");
      while (!w.Done()) {
        if (w.Take("top")) r.face.top = w.Number("a height");
        else if (w.Take("height")) r.face.height = w.Number("a height");
        else if (w.Take("width")) r.face.width = w.Number("a width");
        else w.Fail(fmt::format("`face` does not take \"{}\"", w.Peek()));
      }
    } else if (kind == "hides" && item && w.Peek() == "default") {
      // Peek has only looked at the word; it must still be consumed before `pant` can match.
      w.Word("default");
      if (!w.Take("pant")) w.Fail("`hides default` is followed by pant");
      r.hidesDefaultPant = true;
    } else if (kind == "small" && item) {
      if (!w.Take("steps")) w.Fail("`small` is followed by steps");
      r.smallSteps = true;
    } else if (kind == "follows" && item) {
      if (!w.Take("body")) w.Fail("`follows` is followed by body");
      r.followsBody = true;
    } else if (kind == "cloth" && item) {
      while (!w.Done()) r.cloth.push_back(w.Word("a collider slot"));
    } else {
      return false;
    }
    w.End();
    return true;
  };
  std::vector<Statement> itemBody;
  for (const Statement& s : statements) {
    Words w(s, file);
    const std::string kind = s.words[0];
    if (s.block && kind == "body") {
      if (!rig) w.Fail("`body` is for rig recipes");
      w.Word("body");
      w.End();
      r.body = s.body, r.bodyLine = s.line;
    } else if (s.block && kind == "mesh") {
      // Items fail here because their pieces stand at the top level and are gathered into one mesh
      // after the loop.
      if (!rig && !(r.kind == RecipeKind::Prop)) w.Fail("an item is one mesh: write its pieces directly");
      w.Word("mesh");
      const std::string name = w.Word("a name");
      std::string covers;
      int budget = 0;
      bool skin = false;
      while (!w.Done()) {
        if (w.Take("skin")) {
          skin = true;
        } else if (w.Take("covers")) {
          covers = w.Word("shirt or pant");
          if (covers != "shirt" && covers != "pant") w.Fail("`covers` takes shirt or pant");
        } else if (w.Take("budget")) {
          budget = w.Integer("a triangle budget");
        } else {
          w.Fail(fmt::format("`mesh` does not take \"{}\"", w.Peek()));
        }
      }
      MeshRecipe mesh = ReadMesh(name, s.line, s.body, file);
      // ReadMesh builds a fresh MeshRecipe from the block's lines, so the header's options have to
      // be copied in after it.
      mesh.covers = covers, mesh.budget = budget, mesh.skin = skin;
      r.meshes.push_back(std::move(mesh));
    } else if (!top(s)) {
      // A rig has no implied mesh to hold a stray line, so an unknown word is an error at once.
      // Items and props keep it, `piece` blocks included.
      if (rig) w.Fail(fmt::format("no rig statement \"{}\"", kind));
      itemBody.push_back(s);
    }
  }
  // A prop Chair.model with loose lines and a `mesh Legs` block gets the meshes Chair, Legs, in
  // that order. A recipe with nothing in it gets an empty mesh too, so it fails the shapes check
  // below instead of passing as an empty model.
  if (!rig && (!itemBody.empty() || r.meshes.empty())) {
    MeshRecipe mesh = ReadMesh(r.name, 1, itemBody, file);
    mesh.budget = r.budget;
    r.meshes.insert(r.meshes.begin(), std::move(mesh));
  }
  // The two are equal when both are missing or both are given, and either case is wrong. A `body`
  // block without lines counts as missing.
  if (rig && r.body.empty() == r.like.empty())
    throw std::runtime_error(fmt::format("{}: a rig needs a `body` block or `like RIG`, one of them", file));
  if (!r.like.empty() && (!r.joints.empty() || !r.weights.spans.empty() || !r.weights.holdAbove.empty()))
    throw std::runtime_error(fmt::format("{}: a rig `like` another takes its joints and weights too", file));
  // Checked here so that a piece without shapes fails while reading, before any field is built.
  for (const MeshRecipe& m : r.meshes)
    for (const PieceRecipe& p : m.pieces)
      if (p.shapes.empty()) throw std::runtime_error(fmt::format("{}:{}: the piece {} has no shapes", file, p.line, p.name));
  return r;
}

}  // namespace bake::model
