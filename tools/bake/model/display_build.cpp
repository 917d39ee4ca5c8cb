#include "model/display_build.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "model/glb_writer.h"
#include "model/pieces.h"

namespace bake::model {
namespace {

// The form's glossy pastel, the base's white top and its gold rim and pole.
constexpr glm::vec4 kFormColour{0.99f, 0.91f, 0.96f, 1}, kBaseTop{1, 0.98f, 0.99f, 1}, kGold{1, 0.82f, 0.25f, 1};
constexpr float kBaseRadius = 0.3f, kBaseHeight = 0.05f, kPoleRadius = 0.028f;
constexpr int kBaseSides = 14, kPoleSides = 6;
constexpr float kArmX = 0.2f;       // beyond this the body is arm
constexpr float kPoleFrom = 0.15f;  // a form starting lower stands on the base itself
constexpr const char* kDisplayFolder = "models/display/";
constexpr int kLeastPieceBudget = 40;  // a piece's triangles however tight the item's budget

// The painted doll face of a head form: plum eyes with a white glint, rosy cheeks, a smile.
constexpr glm::vec4 kEyeColour{0.36f, 0.16f, 0.45f, 1}, kGlintColour{1, 1, 1, 1}, kCheekColour{1, 0.62f, 0.76f, 1},
    kSmileColour{0.88f, 0.32f, 0.5f, 1};
constexpr float kPaintLift = 0.004f;  // paint stands this far off the skin, under any item's surface

// Budgets: a department seen from the player's camera shows forty or fifty of these at once.
const DisplayForm kForms[] = {
    {"torso", 0.9f, 1.58f, true, 260, 160},   {"figure", 0.f, 1.58f, true, 300, 200},
    {"legs", 0.f, 1.22f, false, 260, 150},    {"hips", 0.75f, 1.3f, false, 160, 90},
    {"feet", 0.f, 0.42f, false, 200, 60},     {"head", 1.42f, 2.3f, false, 160, 110},
    {"bust", 1.1f, 2.3f, false, 160, 150},    {"back", 0.9f, 1.58f, false, 190, 130},
};

const DisplayForm& Form(const char* name) {
  for (const DisplayForm& f : kForms)
    if (std::string(f.name) == name) return f;
  throw std::logic_error(name);
}

void Append(Surface& to, const Surface& from, glm::vec4 colour) {
  const auto base = std::uint32_t(to.positions.size());
  for (std::size_t v = 0; v < from.positions.size(); ++v) {
    to.positions.push_back(from.positions[v]);
    to.normals.push_back(from.normals.empty() ? glm::vec3(0, 1, 0) : from.normals[v]);
    to.colors.push_back(from.colors.empty() ? colour : from.colors[v]);
    to.occlusion.push_back(from.occlusion.empty() ? 1.f : from.occlusion[v]);
  }
  for (std::uint32_t i : from.indices) to.indices.push_back(base + i);
}

// A closed upright cylinder from y0 to y1: top cap in `top`, side and bottom in `side`.
Surface Cylinder(float radius, float y0, float y1, int sides, glm::vec4 top, glm::vec4 side) {
  Surface s;
  auto vertex = [&](glm::vec3 p, glm::vec3 n, glm::vec4 c) {
    s.positions.push_back(p);
    s.normals.push_back(n);
    s.colors.push_back(c);
    s.occlusion.push_back(1);
    return std::uint32_t(s.positions.size() - 1);
  };
  const std::uint32_t topCentre = vertex({0, y1, 0}, {0, 1, 0}, top);
  for (int i = 0; i < sides; ++i) {
    const float a0 = 6.2831853f * float(i) / float(sides), a1 = 6.2831853f * float(i + 1) / float(sides);
    const glm::vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
    const std::uint32_t t0 = vertex(d0 * radius + glm::vec3(0, y1, 0), {0, 1, 0}, top);
    const std::uint32_t t1 = vertex(d1 * radius + glm::vec3(0, y1, 0), {0, 1, 0}, top);
    s.indices.insert(s.indices.end(), {topCentre, t1, t0});
    const std::uint32_t a = vertex(d0 * radius + glm::vec3(0, y1, 0), d0, side), b = vertex(d1 * radius + glm::vec3(0, y1, 0), d1, side);
    const std::uint32_t c = vertex(d0 * radius + glm::vec3(0, y0, 0), d0, side), d = vertex(d1 * radius + glm::vec3(0, y0, 0), d1, side);
    s.indices.insert(s.indices.end(), {a, b, c, b, d, c});
  }
  return s;
}

// The recipe's mesh with its pieces' own budgets scaled down to fit the display's budget: piece
// budgets are set for the item as worn, close up.
MeshRecipe ScaledToBudget(const MeshRecipe& mesh, int budget) {
  MeshRecipe scaled = mesh;
  int asked = 0;
  for (const PieceRecipe& p : mesh.pieces) asked += p.budget;
  if (asked <= budget) return scaled;
  for (PieceRecipe& p : scaled.pieces)
    if (p.budget > 0) p.budget = std::max(kLeastPieceBudget, p.budget * budget / asked);
  return scaled;
}

// Where a ray from `from` (inside the body) along `direction` leaves the body's surface.
glm::vec3 SkinPoint(const BuiltBody& rig, glm::vec3 from, glm::vec3 direction) {
  float t = 0;
  while (t < 0.6f && rig.field.Eval(rig.root, from + direction * t) < 0) t += 0.004f;
  return from + direction * t;
}

// A flat oval of `sides` triangles lying on the skin at `at` (outward `normal`), `size` across
// and up.
void PaintOval(Surface& to, glm::vec3 at, glm::vec3 normal, glm::vec2 size, glm::vec4 colour, int sides = 8,
               float lift = kPaintLift) {
  const glm::vec3 across = glm::normalize(glm::cross(glm::vec3(0, 1, 0), normal)), up = glm::cross(normal, across);
  const auto base = std::uint32_t(to.positions.size());
  auto vertex = [&](glm::vec3 p) {
    to.positions.push_back(p + normal * lift);
    to.normals.push_back(normal);
    to.colors.push_back(colour);
    to.occlusion.push_back(1);
  };
  vertex(at);
  for (int i = 0; i < sides; ++i) {
    const float a = 6.2831853f * float(i) / float(sides);
    vertex(at + across * (std::cos(a) * size.x / 2) + up * (std::sin(a) * size.y / 2));
  }
  for (int i = 0; i < sides; ++i)
    to.indices.insert(to.indices.end(), {base, base + 1 + std::uint32_t(i), base + 1 + std::uint32_t((i + 1) % sides)});
}

// The head's middle and size, from the body's own triangles: the head is what stands above the
// neck (the narrowest band of the body between the shoulders and the crown).
struct Head {
  glm::vec3 centre{0};
  float height = 0;
};
Head FindHead(const BuiltBody& rig, float from) {
  const auto& p = rig.surface.positions;
  float top = from;
  for (const glm::vec3& x : p)
    if (std::abs(x.x) < kArmX) top = std::max(top, x.y);
  float neck = from, narrowest = 1e9f;
  for (float y = from + 0.04f; y < top - 0.2f; y += 0.02f) {
    float wide = 0;
    for (const glm::vec3& x : p)
      if (std::abs(x.y - y) < 0.01f && std::abs(x.x) < kArmX * 2) wide = std::max(wide, std::abs(x.x));
    if (wide > 0 && wide < narrowest) narrowest = wide, neck = y;
  }
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (const glm::vec3& x : p)
    if (x.y > neck && std::abs(x.x) < kArmX * 2) lo = glm::min(lo, x), hi = glm::max(hi, x);
  return {(lo + hi) * 0.5f, top - neck};
}

// Paints the doll face on the front (+z) of the head: what sits on a hat stand's head.
void PaintFace(Surface& to, const BuiltBody& rig, float from) {
  const Head head = FindHead(rig, from);
  const float h = head.height;
  auto onSkin = [&](float yaw, float pitch) {
    const float a = glm::radians(yaw), b = glm::radians(pitch);
    const glm::vec3 d(std::sin(a) * std::cos(b), std::sin(b), std::cos(a) * std::cos(b));
    const glm::vec3 at = SkinPoint(rig, head.centre, d);
    const float e = 0.01f;  // the outward normal from the field
    const glm::vec3 n(rig.field.Eval(rig.root, at + glm::vec3(e, 0, 0)) - rig.field.Eval(rig.root, at - glm::vec3(e, 0, 0)),
                      rig.field.Eval(rig.root, at + glm::vec3(0, e, 0)) - rig.field.Eval(rig.root, at - glm::vec3(0, e, 0)),
                      rig.field.Eval(rig.root, at + glm::vec3(0, 0, e)) - rig.field.Eval(rig.root, at - glm::vec3(0, 0, e)));
    return std::pair{at, glm::length(n) > 1e-6f ? glm::normalize(n) : d};
  };
  for (float side : {-1.f, 1.f}) {
    const auto [eye, eyeNormal] = onSkin(side * 19, -4);
    PaintOval(to, eye, eyeNormal, glm::vec2(0.13f, 0.17f) * h, kEyeColour);
    const auto [glint, glintNormal] = onSkin(side * 19 - 3, 0);
    PaintOval(to, glint, glintNormal, glm::vec2(0.045f) * h, kGlintColour, 5, 2 * kPaintLift);
    const auto [cheek, cheekNormal] = onSkin(side * 33, -20);
    PaintOval(to, cheek, cheekNormal, glm::vec2(0.15f, 0.1f) * h, kCheekColour);
  }
  // The smile: short ovals along a dipping arc.
  for (float yaw = -12; yaw <= 12.01f; yaw += 4) {
    const auto [at, normal] = onSkin(yaw, -27 - 5 * std::cos(glm::radians(yaw * 7.5f)));
    PaintOval(to, at, normal, glm::vec2(0.06f, 0.03f) * h, kSmileColour, 5);
  }
}

// The body's triangles inside the form's band, less what the item covers, cut to the budget.
Surface CutForm(const BuiltBody& rig, const DisplayForm& form, const std::vector<int>& hidden, float& bottom) {
  std::vector<char> covered(rig.surface.TriangleCount(), 0);
  for (int t : hidden) covered[std::size_t(t)] = 1;
  const auto& p = rig.surface.positions;
  auto keep = [&](glm::vec3 x) { return x.y >= form.from && x.y <= form.to && (form.arms || std::abs(x.x) <= kArmX); };
  TriMesh m;
  m.positions = p;
  for (std::size_t t = 0; t < covered.size(); ++t) {
    const std::uint32_t* i = &rig.surface.indices[t * 3];
    if (!covered[t] && keep(p[i[0]]) && keep(p[i[1]]) && keep(p[i[2]])) m.indices.insert(m.indices.end(), i, i + 3);
  }
  Simplify(m, std::size_t(form.formBudget));
  bottom = form.to;
  for (const glm::vec3& x : m.positions) bottom = std::min(bottom, x.y);
  Surface s = Shade(m, rig.field, rig.root, rig.field, rig.root);
  s.colors.assign(s.positions.size(), kFormColour);
  return s;
}

}  // namespace

const DisplayForm* FormOfKind(const std::string& kind) {
  if (kind == "Shirt" || kind == "Bracelet" || kind == "Wallet" || kind == "Purse" || kind == "Crossbody" ||
      kind == "Shoulderbag" || kind == "Handhold")
    return &Form("torso");
  if (kind == "Dress" || kind == "FullOutfit") return &Form("figure");
  if (kind == "Pant" || kind == "Skirt") return &Form("legs");
  if (kind == "Belt") return &Form("hips");
  if (kind == "Shoes") return &Form("feet");
  if (kind == "Hat" || kind == "Band" || kind == "Bow" || kind == "Bigbow" || kind == "Headphone" || kind == "Glasses" ||
      kind == "Earing")
    return &Form("head");
  if (kind == "Necklace" || kind == "Scarf") return &Form("bust");
  if (kind == "Wing" || kind == "Backpack") return &Form("back");
  return nullptr;
}

std::string DisplayKeyOf(const std::string& femaleItemKey) {
  const std::string prefix = "models/items/Female/";
  if (femaleItemKey.rfind(prefix, 0) != 0) return "";
  const std::string rest = femaleItemKey.substr(prefix.size());  // KIND/NAME
  const auto slash = rest.find('/');
  if (slash == std::string::npos || rest.find('/', slash + 1) != std::string::npos) return "";
  if (!FormOfKind(rest.substr(0, slash))) return "";
  return kDisplayFolder + rest;
}

std::string ItemPathOfDisplay(const std::string& displayKey) {
  if (displayKey.rfind(kDisplayFolder, 0) != 0) return "";
  return "models/items/Female/" + displayKey.substr(std::string(kDisplayFolder).size()) + ".model";
}

std::string BakeDisplay(const BuiltBody& rig, const std::string& text, const std::string& path, const std::string& file,
                        std::string& detail) {
  const Recipe r = ReadRecipe(text, path, file);
  const DisplayForm* found = FormOfKind(r.itemKind);
  if (!found) throw std::runtime_error(fmt::format("{}: the item kind \"{}\" is not put on display", file, r.itemKind));
  const DisplayForm& form = *found;
  Field field = rig.field;
  FieldContext context{field, rig.skeleton, file, rig.root};
  const MeshRecipe scaled = ScaledToBudget(r.meshes.front(), form.itemBudget);
  const std::vector<PieceMesh> pieces = BuildPieces(scaled, context, BodyRef{}, form.itemBudget);

  Surface merged;
  std::size_t itemTriangles = 0;
  for (const PieceMesh& p : pieces) {
    Append(merged, p.surface, p.recipe->colour);
    itemTriangles += p.surface.TriangleCount();
  }
  float bottom = 0;
  const Surface body = CutForm(rig, form, HiddenTriangles(rig.surface, pieces, field), bottom);
  Append(merged, body, kFormColour);
  if (std::string(form.name) == "head") PaintFace(merged, rig, form.from);
  Append(merged, Cylinder(kBaseRadius, 0, kBaseHeight, kBaseSides, kBaseTop, kGold), kGold);
  if (bottom > kPoleFrom) Append(merged, Cylinder(kPoleRadius, kBaseHeight, bottom + 0.04f, kPoleSides, kGold, kGold), kGold);

  GlbWriter w;
  const std::string id = r.name.size() >= 2 ? r.name.substr(r.name.size() - 2) : r.name;
  const int root = w.AddNode(r.name, -1, glm::vec3(0));
  float gloss = 0.4f;
  for (const PieceMesh& p : pieces)
    if (p.recipe->main || pieces.size() == 1) gloss = p.recipe->gloss;
  const int material = w.AddMaterial({r.name + "_Display", glm::vec4(1), gloss});
  const int mesh = w.AddMesh(r.name, {{&merged, material}});
  w.SetMesh(w.AddNode("Mesh", root, glm::vec3(0)), mesh);
  w.SetNodeExtras(root, {{"display",
                          {{"kind", r.itemKind},
                           {"id", id},
                           {"name", r.name},
                           {"form", form.name},
                           {"triangles", merged.TriangleCount()}}}});
  detail = fmt::format("display on a {} form, {} triangles ({} the item's)", form.name, merged.TriangleCount(), itemTriangles);
  return w.Bytes();
}

}  // namespace bake::model
