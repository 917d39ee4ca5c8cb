/*
 * Turns one part statement of a recipe into shapes in the context's field and returns the index of
 * the node that joins them. BuildPart takes the name, Args sorts the remaining words into keys and
 * values, and the function found in Library reads its keys, calls Done and only then adds shapes.
 * Field values are negative inside a shape, so the negated value at a point within the body serves
 * as a local radius. Clothes that must fit intersect a grown copy of the body with simple shapes,
 * and paired parts are built on the left and mirrored.
 */
#include "model/parts.h"

#include <cmath>
#include <map>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace bake::model {
namespace {

// A part's KEY VALUE... words, read with defaults; unknown keys are an error at the end.
class Args {
 public:
  Args(Words& w, std::string part) : w_(w), part_(std::move(part)) {
    // A word belongs to the current key if it is a number or the key has no value yet; otherwise
    // it starts the next key. So "style pointed width 0.06" is two keys with one value each, and
    // "at 0 1.9 0 size 0.05" gives `at` three.
    while (!w.Done()) {
      const std::string key = w.Word("a key");
      std::vector<std::string>& values = values_[key];
      while (!w.Done() && (IsNumeric(w.Peek()) || values.empty())) values.push_back(w.Word("a value"));
    }
  }
  float Number(const std::string& key, float fallback) {
    auto it = Use(key);
    if (it == values_.end()) return fallback;
    char* end = nullptr;
    const float v = std::strtof(it->second[0].c_str(), &end);
    // The first value of a key may be any word, so the whole of it must parse, and a second number
    // is refused too.
    if (*end != '\0' || it->second.size() != 1) w_.Fail(fmt::format("{} of {} should be one number", key, part_));
    return v;
  }
  glm::vec3 Point(const std::string& key, glm::vec3 fallback) {
    auto it = Use(key);
    if (it == values_.end()) return fallback;
    if (it->second.size() != 3) w_.Fail(fmt::format("{} of {} should be three numbers", key, part_));
    return {std::stof(it->second[0]), std::stof(it->second[1]), std::stof(it->second[2])};
  }
  std::string Word(const std::string& key, const std::string& fallback) {
    auto it = Use(key);
    return it == values_.end() ? fallback : it->second[0];
  }
  // Must follow the last read: a key counts as known only once it has been asked for.
  void Done() {
    for (const auto& [key, values] : values_)
      if (!used_.count(key)) w_.Fail(fmt::format("the part {} takes no \"{}\"", part_, key));
  }
  Words& Statement() { return w_; }

 private:
  static bool IsNumeric(const std::string& s) {
    char* end = nullptr;
    std::strtof(s.c_str(), &end);
    // The whole word has to be used up: "1.5" is a number, "1.5m" is not.
    return end != s.c_str() && *end == '\0';
  }
  std::map<std::string, std::vector<std::string>>::iterator Use(const std::string& key) {
    // Marked even when the key is absent; Done only looks at keys that were given.
    used_[key] = true;
    return values_.find(key);
  }
  Words& w_;
  std::string part_;
  std::map<std::string, std::vector<std::string>> values_;
  std::map<std::string, bool> used_;
};

int NeedBody(Args& a, FieldContext& c, const char* part) {
  if (c.body < 0) a.Statement().Fail(fmt::format("the part {} is made on a body; the body is not made yet", part));
  return c.body;
}

// Negative where |dot(p - at, along)| < width / 2.
int Slab(Field& f, glm::vec3 at, glm::vec3 along, float width) {
  // Two half-spaces facing each other. At height 1.02 with `along` up and width 0.04 they leave
  // 1.00 to 1.04. `along` must have unit length, or the width is scaled.
  const float d = glm::dot(at, along);
  return f.Intersect(f.Leaf(Plane(along, d + width * 0.5f)), f.Leaf(Plane(-along, -(d - width * 0.5f))));
}

// Degrees from +x in the xy plane, with z ignored: (1, -1, 0) gives -45.
float TurnZ(glm::vec3 along) { return glm::degrees(std::atan2(along.y, along.x)); }

int PuffSleeve(Args& a, FieldContext& c) {
  const float length = a.Number("length", 0.45f), puff = a.Number("puff", 0.035f), lift = a.Number("lift", 0.0f);
  a.Done();
  const Bone& upper = c.skeleton.Get("UpperArm_L");
  // The upper arm runs from its own joint to that of its child bone.
  const glm::vec3 from = upper.at, to = c.skeleton.bones[std::size_t(c.skeleton.Child(c.skeleton.Find("UpperArm_L")))].at;
  const glm::vec3 along = glm::normalize(to - from);
  const float reach = glm::length(to - from) * length;
  // The centre sits at 0.45 of the reach and the half-length is 0.62 of it, so the puff runs from
  // 0.17 of the reach before the shoulder joint to 0.07 past the reach's end.
  const glm::vec3 centre = from + along * (reach * 0.45f) + glm::vec3(0, lift, 0);
  // The depth of the centre inside the body stands for the arm's radius. Without a body a fixed
  // radius is used, so unlike the cuff this part does not need one.
  const float arm = c.body >= 0 ? std::max(0.03f, -c.field.Eval(c.body, centre)) : 0.045f;
  const int one = c.field.Leaf(Ellipsoid(centre, {reach * 0.62f, arm + puff, arm + puff * 0.9f}, {0, 0, TurnZ(along)}));
  return c.field.Union(one, c.field.Mirror(one));
}

int SleeveCuff(Args& a, FieldContext& c) {
  const std::string bone = a.Word("bone", "LowerArm");
  const float at = a.Number("at", 0.9f), width = a.Number("width", 0.025f), grow = a.Number("grow", 0.014f);
  a.Done();
  const int body = NeedBody(a, c, "sleeve_cuff");
  const int b = c.skeleton.Find(bone + "_L");
  // The child bone gives the limb its direction and length, so a bone at the end of a chain cannot
  // carry a cuff.
  if (b < 0 || c.skeleton.Child(b) < 0) a.Statement().Fail(fmt::format("sleeve_cuff needs a limb bone, not \"{}\"", bone));
  const glm::vec3 from = c.skeleton.bones[std::size_t(b)].at, to = c.skeleton.bones[std::size_t(c.skeleton.Child(b))].at;
  const glm::vec3 along = glm::normalize(to - from), p = from + (to - from) * at;
  // The sphere keeps the slab to this limb, since its plane also crosses other parts of the body.
  // A limb 0.04 deep with grow 0.014 gives 0.064 + 0.014 + 0.03 = 0.108.
  const float r = std::max(0.02f, -c.field.Eval(body, p)) * 1.6f + grow + 0.03f;
  Field& f = c.field;
  const int ring = f.Intersect(f.Intersect(Slab(f, p, along, width), f.Leaf(Sphere(p, r))), f.Grow(body, grow), 0.004f);
  return f.Union(ring, f.Mirror(ring));
}

int Skirt(Args& a, FieldContext& c) {
  const float top = a.Number("top", 1.0f), hem = a.Number("hem", 0.55f), flare = a.Number("flare", 1.3f);
  const float grow = a.Number("grow", 0.02f), curve = a.Number("curve", 1.0f), wall = a.Number("wall", 0.012f);
  const float pleats = a.Number("pleats", 0), depth = a.Number("depth", 0.006f), soft = a.Number("soft", 0.008f);
  a.Done();
  const int body = NeedBody(a, c, "skirt");
  Field& f = c.field;
  // The widest the body gets between the crotch and the top.
  float crotch = top;
  while (crotch > 0.3f && f.Eval(body, {0, crotch, 0}) < 0) crotch -= 0.005f;
  // The walk above goes down the body's middle line in steps of 0.005 until it comes out between
  // the legs, or ends near 0.3. The half-widths are then sampled from there, or from the hem if
  // that is higher, up to the top, so the legs below do not count.
  float hipX = 0, hipZ = 0;
  for (float y = std::max(hem, crotch); y <= top; y += 0.01f)
    hipX = std::max(hipX, BodyExtent(c, y, 0)), hipZ = std::max(hipZ, BodyExtent(c, y, 2));
  Shape bell;
  bell.kind = ShapeKind::Bell;
  // The shape's `flare` takes the recipe's `curve`; the recipe's own `flare` widens the hem radius
  // below.
  bell.top = top, bell.hem = hem, bell.flare = curve, bell.thickness = wall, bell.soft = soft;
  bell.topRadius = {BodyExtent(c, top, 0) + grow, BodyExtent(c, top, 2) + grow};
  // Measured from the widest hips and not the waist, so the hem clears them: 0.17 with grow 0.02
  // and flare 1.3 gives 0.247.
  bell.hemRadius = {(hipX + grow) * flare, (hipZ + grow) * flare * 1.05f};
  bell.pleats = pleats, bell.pleatDepth = pleats > 0 ? depth : 0;
  // A column around the body's axis; intersecting with it cuts off what lies further out at the
  // same height, such as arms.
  const int torso = f.Leaf(RoundCone({0, crotch - 0.1f, 0}, 0.26f, {0, top + 0.1f, 0}, 0.26f));
  // The slab runs from the crotch to 0.02 above the top: for 0.8 and 1.0 its centre is 0.91 and
  // its width 0.22. This close-fitting layer is blended into the bell.
  const int hips = f.Intersect(f.Intersect(f.Grow(body, grow), Slab(f, {0, (top + crotch) * 0.5f + 0.01f, 0}, {0, 1, 0}, top - crotch + 0.02f), 0.01f), torso);
  return f.Union(f.Leaf(bell), hips, 0.03f);
}

int Band(Args& a, FieldContext& c) {
  const float y = a.Number("y", 1.02f), width = a.Number("width", 0.04f), grow = a.Number("grow", 0.02f);
  a.Done();
  const int body = NeedBody(a, c, "band");
  Field& f = c.field;
  // The same column as in Skirt, reaching 0.2 above and below the band so that its height is set
  // by the slab.
  const int torso = f.Leaf(RoundCone({0, y - 0.2f, 0}, 0.26f, {0, y + 0.2f, 0}, 0.26f));
  return f.Intersect(f.Intersect(f.Grow(body, grow), Slab(f, {0, y, 0}, {0, 1, 0}, width), 0.006f), torso);
}

int Collar(Args& a, FieldContext& c) {
  const std::string style = a.Word("style", "peter");
  const float width = a.Number("width", 0.05f), grow = a.Number("grow", 0.012f);
  a.Done();
  const int body = NeedBody(a, c, "collar");
  Field& f = c.field;
  const glm::vec3 n = c.skeleton.Get("Neck").at, head = c.skeleton.Get("Head").at;
  // The neck's radius, read halfway between the Neck and Head joints and at least 0.03.
  const float neck = std::max(0.03f, -f.Eval(body, (n + head) * 0.5f));
  int lay = -1;
  if (style == "pointed") {
    lay = f.Leaf(Ellipsoid(n + glm::vec3(0, 0.01f, -0.01f), {neck + width * 0.8f, 0.035f, neck + width * 0.6f}));
    // One tip, turned outwards on the left; its mirror image makes the other.
    const int tip = f.Leaf(RoundBox(n + glm::vec3(0.03f, -0.03f, 0.07f), {width * 0.45f, width * 0.6f, 0.05f}, 0.004f, {0, 0, 30}));
    lay = f.Union(lay, f.Union(tip, f.Mirror(tip)), 0.01f);
  } else if (style == "peter" || style == "round") {
    lay = f.Leaf(Ellipsoid(n + glm::vec3(0, 0.0f, 0.0f), {neck + width, 0.03f + width * 0.35f, neck + width * 0.9f}));
  } else {
    a.Statement().Fail(fmt::format("no collar style \"{}\" (peter, pointed or round)", style));
  }
  // `lay` only marks out the region. The surface comes from the grown body, so the collar lies
  // along the shoulders.
  int collar = f.Intersect(f.Grow(body, grow), lay, 0.004f);
  // Opens a hole for the neck 0.004 wider than it, starting below the joint so that it goes right
  // through.
  collar = f.Subtract(collar, f.Leaf(RoundCone(n - glm::vec3(0, 0.05f, 0), neck + 0.004f, head, neck + 0.004f)), 0.004f);
  // "peter" is "round" with a narrow gap cut at the front (+z).
  if (style == "peter") collar = f.Subtract(collar, f.Leaf(RoundBox(n + glm::vec3(0, -0.05f, 0.12f), {0.006f, 0.06f, 0.08f}, 0.003f)), 0.006f);
  return collar;
}

int Bow(Args& a, FieldContext& c) {
  const glm::vec3 at = a.Point("at", {0, 0, 0});
  const float size = a.Number("size", 0.05f), turn = a.Number("turn", 0);
  a.Done();
  Field& f = c.field;
  const float s = size;
  // Every length and blend scales with the size, so the bow keeps its shape. At 0.05 the loop is
  // centred 0.025 out with a half-length of 0.025, before its small tilt. Mirror works across x =
  // 0, so an `at` on that plane gives both loops.
  const int loop = f.Leaf(Ellipsoid(at + glm::vec3(0.5f * s, 0, 0), {0.5f * s, 0.32f * s, 0.18f * s}, {0, 0, 12 + turn}));
  const int tail = f.Leaf(RoundCone(at + glm::vec3(0.05f * s, -0.05f * s, 0.02f * s), 0.1f * s, at + glm::vec3(0.35f * s, -0.75f * s, 0), 0.06f * s));
  const int side = f.Union(loop, tail, 0.02f * s);
  const int both = f.Union(side, f.Mirror(side), 0.05f * s);
  return f.Union(both, f.Leaf(Ellipsoid(at + glm::vec3(0, 0, 0.03f * s), {0.16f * s, 0.2f * s, 0.16f * s})), 0.03f * s);
}

int HairCap(Args& a, FieldContext& c) {
  const float grow = a.Number("grow", 0.022f), hairline = a.Number("hairline", 1.82f), face = a.Number("face", 0.17f);
  a.Done();
  const int body = NeedBody(a, c, "hair_cap");
  Field& f = c.field;
  const glm::vec3 head = c.skeleton.Get("Head").at, top = c.skeleton.Get("HeadTop").at;
  const glm::vec3 centre = head + (top - head) * 0.5f;
  // The sphere's radius is 0.62 of the head's height about its middle, so it reaches 0.12 of that
  // height past either end and leaves out the body further down.
  int cap = f.Intersect(f.Grow(body, grow), f.Leaf(Sphere(centre, glm::length(top - head) * 0.62f)));
  cap = f.Subtract(cap, f.Leaf(Plane({0, 1, 0}, head.y + 0.08f)), 0.02f);
  // The half-height that puts the top of the face opening at the hairline: with the head joint at
  // 1.62 and a hairline of 1.82 it is 0.18, and 1.64 + 0.18 = 1.82. The hairline must lie above
  // the opening's centre.
  const float open = hairline - (head.y + 0.02f);
  cap = f.Subtract(cap, f.Leaf(Ellipsoid({0, head.y + 0.02f, centre.z + 0.16f}, {face, open, 0.2f})), 0.02f);
  return cap;
}

int Bun(Args& a, FieldContext& c) {
  const glm::vec3 at = a.Point("at", {0, 1.98f, -0.05f});
  const float size = a.Number("size", 0.07f);
  a.Done();
  Field& f = c.field;
  const int bun = f.Union(f.Leaf(Sphere(at, size)), f.Leaf(Torus(at - glm::vec3(0, size * 0.55f, 0), size * 0.75f, size * 0.22f)), 0.02f);
  // A bun off the middle becomes a pair, so x = 0.08 also gives one at -0.08; a central one needs
  // no mirror image.
  return std::abs(at.x) > 1e-4f ? f.Union(bun, f.Mirror(bun)) : bun;
}

using PartFunction = int (*)(Args&, FieldContext&);

// The names recipes may use. A new part needs a function and a row here, and the error for an
// unknown name then lists it too, in alphabetical order.
const std::map<std::string, PartFunction>& Library() {
  static const std::map<std::string, PartFunction> parts = {
      {"puff_sleeve", PuffSleeve}, {"sleeve_cuff", SleeveCuff}, {"skirt", Skirt}, {"band", Band},
      {"collar", Collar},          {"bow", Bow},                {"hair_cap", HairCap}, {"bun", Bun},
  };
  return parts;
}

}  // namespace

int BuildPart(Words& words, FieldContext& context) {
  const std::string name = words.Word("a part name");
  const auto& library = Library();
  auto it = library.find(name);
  if (it == library.end()) {
    std::string known;
    for (const auto& [n, f] : library) known += (known.empty() ? "" : ", ") + n;
    words.Fail(fmt::format("no part \"{}\" (the parts are {})", name, known));
  }
  Args args(words, name);
  try {
    return it->second(args, context);
  } catch (const std::runtime_error& e) {
    const std::string what = e.what();
    // A message that already begins with the file's name goes on unchanged. Others, such as those
    // from code that does not know the statement, are raised again through Fail.
    if (what.find(context.file) == 0) throw;
    words.Fail(what);
  }
}

}  // namespace bake::model
