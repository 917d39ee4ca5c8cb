/*
 * Turns recipe statements into nodes of a shared field, keeping one accumulated root that each
 * statement joins, reshapes or cuts, so the order of statements matters. BuildField picks the
 * operation and reads its words; ReadShape parses the plain shapes, and the helpers make the
 * regions for limbs, necklines and grown bodies. Those helpers measure the finished body by
 * evaluating the field at points inside it, where the negated value serves as a thickness.
 * Throughout, -1 stands for a node that does not exist yet.
 */
#include "model/field_builder.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "model/parts.h"

namespace bake::model {
namespace {

// The number must use up the whole word, so `0.5` passes while `0.5x` and `blend` do not.
// Open-ended point lists use this to find where their options begin.
bool IsNumber(const std::string& w) {
  char* end = nullptr;
  std::strtof(w.c_str(), &end);
  return !w.empty() && end != w.c_str() && *end == '\0';
}

// Eases from 0 to 1 with no slope at either end, so radii joined with it have no kink: 0.25 gives
// 0.0625 * 2.5 = 0.15625.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Three points make a quadratic curve; any other count is read as four, so the caller must have
// checked it.
glm::vec3 Bezier(const std::vector<glm::vec3>& p, float t) {
  const float u = 1 - t;
  if (p.size() == 3) return u * u * p[0] + 2 * u * t * p[1] + t * t * p[2];
  return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

// Sharp unions, chained from the left; an empty list gives -1.
int JoinAll(Field& field, const std::vector<Shape>& shapes) {
  int node = -1;
  for (const Shape& s : shapes) {
    const int leaf = field.Leaf(s);
    node = node < 0 ? leaf : field.Union(node, leaf);
  }
  return node;
}

// Either side may be -1, in which case the other is returned and no node is added.
int Join(Field& field, int acc, int node, float blend) { return acc < 0 ? node : node < 0 ? acc : field.Union(acc, node, blend); }

// The region past fraction t of a bone, out to the end of its limb.
int Beyond(FieldContext& c, int bone, float t) {
  // Builds a tube of generous width from the cut point along the rest of the limb, then keeps the
  // part in front of the cut plane. The tube confines the cut to this limb, as the half-space
  // alone would also take whatever else lies on that side.
  const Skeleton& sk = c.skeleton;
  const int child = sk.Child(bone);
  // The message carries no file or line, because BuildField adds them when it catches this.
  if (child < 0) throw std::runtime_error(fmt::format("the bone {} has no child to cut along", sk.bones[std::size_t(bone)].name));
  const glm::vec3 a = sk.bones[std::size_t(bone)].at, b = sk.bones[std::size_t(child)].at;
  const glm::vec3 at = a + (b - a) * t, along = glm::normalize(b - a);
  // The depth of the cut point inside the body approximates the limb's radius there. A depth of
  // 0.04 gives a tube radius of 1.5 * 0.04 + 0.04 = 0.10.
  const float thickness = c.body >= 0 ? std::max(0.02f, -c.field.Eval(c.body, at)) : 0.05f;
  const float reach = 1.5f * thickness + 0.04f;
  std::vector<glm::vec3> chain = LimbChain(sk, child);
  // The chain starts at the child's joint, so the cut point goes in front; with the child found,
  // there are at least two points and one segment.
  chain.insert(chain.begin(), at);
  std::vector<Shape> tube;
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) tube.push_back(RoundCone(chain[i], reach, chain[i + 1], reach));
  // A larger ball covers what extends past the last joint.
  tube.push_back(Sphere(chain.back(), reach + 0.06f));
  const int limb = JoinAll(c.field, tube);
  // Negative where dot(p - at, along) > 0, so the tube's rounded start behind the cut point is
  // trimmed off flat.
  const int past = c.field.Leaf(Plane(-along, -glm::dot(at, along)));
  return c.field.Intersect(limb, past);
}

// A neckline: what to take away round the neck.
int Neckline(FieldContext& c, const std::string& style, float depth, float width) {
  // Gathers overlapping volumes into one region for the caller to subtract: everything above the
  // jaw line, a cone round the neck, and a style's own opening. `high` has no opening of its own
  // and uses neither depth nor width.
  const glm::vec3 n = c.skeleton.Get("Neck").at, head = c.skeleton.Get("Head").at;
  Field& f = c.field;
  const float w = width > 0 ? width : 0.15f;
  int cut = f.Leaf(Plane({0, -1, 0}, -(head.y - 0.01f)));  // above the jaw's underside
  auto add = [&](const Shape& s) { cut = f.Union(cut, f.Leaf(s), 0.01f); };
  // Measured halfway between the neck and head joints, with a floor of 3 cm.
  const float neckRadius = c.body >= 0 ? std::max(0.03f, -f.Eval(c.body, (n + head) * 0.5f)) : 0.045f;
  // An open neckline flares towards the head, so that the grown fillets under the jaw and the
  // skull (wide on a thick neck) go with the neck; a high one hugs the neck up to the jaw.
  const bool high = style == "high";
  add(RoundCone(n + glm::vec3(0, 0.02f, 0), neckRadius + (high ? 0.006f : 0.012f), head, neckRadius + (high ? 0.012f : 0.045f)));
  // Every open neckline clears the base of the neck all round, so no sliver stands up at the back.
  if (!high) add(Ellipsoid(n + glm::vec3(0, 0.075f, -0.01f), {neckRadius + 0.035f, 0.08f, neckRadius + 0.05f}));
  // In these styles the ellipsoid's vertical radius is its height above the neck joint plus
  // `depth`, so its lowest point is `depth` under the joint: 0.09 - (0.09 + 0.05) = -0.05.
  if (style == "round") add(Ellipsoid(n + glm::vec3(0, 0.09f, 0.01f), {w * 0.5f, 0.09f + depth, 0.13f}));
  else if (style == "scoop") add(Ellipsoid(n + glm::vec3(0, 0.07f, 0.09f), {w * 0.5f, 0.07f + depth, 0.11f}));
  else if (style == "boat") add(Ellipsoid(n + glm::vec3(0, 0.06f, 0), {std::max(w, 0.24f) * 0.5f, 0.06f + depth, 0.16f}));
  else if (style == "v") {
    add(Ellipsoid(n + glm::vec3(0, 0.08f, 0), {w * 0.4f, 0.08f, 0.12f}));
    // A square turned by 45 degrees points a corner down. Its half diagonal is depth + 0.08 and
    // its centre sits 0.08 above the joint, so the corner comes about `depth` below it. For a
    // depth of 0.1, s is about 0.127.
    const float s = (depth + 0.08f) / std::sqrt(2.0f);
    add(RoundBox(n + glm::vec3(0, s * std::sqrt(2.0f) - depth, 0.12f), {s, s, 0.1f}, 0.005f, {0, 0, 45}));
  } else if (!high) {
    throw std::runtime_error(fmt::format("no neckline \"{}\" (round, scoop, v, boat or high)", style));
  }
  return cut;
}

// The body grown by `by`, with the legs kept apart below the crotch: grown thighs meet below the
// body's own crotch, and cloth across that gap (weighted half to each leg) would stretch into a
// web when the legs part or grow. The slit between them faces inwards, out of sight.
int GrowBody(FieldContext& c, float by) {
  Field& f = c.field;
  // Needs a finished body in `c.body`; BuildField checks that before calling.
  const int grown = f.Grow(c.body, by);
  const int hips = c.skeleton.Find("Hips");
  if (hips < 0 || by <= 0) return grown;
  // Steps down the middle from the hips, 2 mm at a time, until the point leaves the ungrown body
  // or reaches a height of 0.2.
  float crotch = c.skeleton.bones[std::size_t(hips)].at.y;
  while (crotch > 0.2f && f.Eval(c.body, {0, crotch, 0}) < 0) crotch -= 0.002f;
  constexpr float kSlit = 0.003f, kDepth = 0.6f;
  // The box takes half sizes, so the slit is 6 mm wide, has its top at the crotch and runs 1.2 m
  // down from there.
  const int slit = f.Leaf(RoundBox({0, crotch - kDepth, 0}, {kSlit, kDepth, kDepth}, 0));
  return f.Subtract(grown, slit, 0.004f);
}

// An exact bone name wins, so `NAME_L` picks one side; a name found just in its _L and _R forms
// gives both.
std::vector<int> Sides(const Skeleton& sk, const std::string& name, Words& w) {
  if (sk.Find(name) >= 0) return {sk.Find(name)};
  const int l = sk.Find(name + "_L"), r = sk.Find(name + "_R");
  if (l < 0 || r < 0) w.Fail(fmt::format("no bone \"{}\" (nor {}_L and {}_R)", name, name, name));
  return {l, r};
}

float Soft(Words& w) { return w.Take("soft") ? w.Number("a softness") : 0.0f; }

}  // namespace

// Follows Child until it returns -1. A bone of -1 gives an empty chain.
std::vector<glm::vec3> LimbChain(const Skeleton& skeleton, int bone) {
  std::vector<glm::vec3> chain;
  for (int b = bone; b >= 0; b = skeleton.Child(b)) chain.push_back(skeleton.bones[std::size_t(b)].at);
  return chain;
}

// Walks outwards in 2 mm steps and returns the last sample before the first one outside, so a half
// width of 0.123 reads as about 0.122. The result is 0 without a body or when the start is already
// outside, and it stays below 0.6. Parts beyond a gap are not seen.
float BodyExtent(const FieldContext& c, float y, int axis, float z) {
  if (c.body < 0) return 0;
  float last = 0;
  for (float s = 0; s < 0.6f; s += 0.002f) {
    glm::vec3 p(0, y, z);
    p[axis] += s;
    if (c.field.Eval(c.body, p) > 0) return last;
    last = s;
  }
  return last;
}

bool ReadShape(const std::string& kind, Words& w, FieldContext& c, int& node, float& blend) {
  // Each branch reads its positional words, then the options, and makes its shapes last because
  // `turn` and `round` are known only then. `blend` changes only if the statement gives one, so
  // the caller's default holds otherwise.
  std::vector<Shape> shapes;
  glm::vec3 turn(0);
  float round = 0;
  auto options = [&] {
    while (!w.Done()) {
      // `soft` and `blend` are synonyms here, since the caller uses the value either as a join's
      // blend or as a cut's softness.
      if (w.Take("turn")) turn = w.Point("a turn in degrees");
      else if (w.Take("blend") || w.Take("soft")) blend = w.Number("a blend width");
      else if (kind == "box" && w.Take("round")) round = w.Number("a rounding");
      else w.Fail(fmt::format("`{}` does not take \"{}\"", kind, w.Peek()));
    }
  };
  if (kind == "sphere") {
    const glm::vec3 p = w.Point("a centre");
    const float r = w.Number("a radius");
    options();
    shapes.push_back(Sphere(p, r));
  } else if (kind == "ellipsoid") {
    const glm::vec3 p = w.Point("a centre"), r = w.Point("three radii");
    options();
    shapes.push_back(Ellipsoid(p, r, turn));
  } else if (kind == "capsule") {
    std::vector<std::pair<glm::vec3, float>> points;
    // Each round takes four numbers. Neighbouring cones share a point and its radius, so N points
    // give N - 1 cones without steps between them.
    while (!w.Done() && IsNumber(w.Peek())) {
      const glm::vec3 p = w.Point("points and radii");
      points.push_back({p, w.Number("a radius")});
    }
    if (points.size() < 2) w.Fail("`capsule` needs two points or more, each with its radius");
    options();
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      shapes.push_back(RoundCone(points[i].first, points[i].second, points[i + 1].first, points[i + 1].second));
  } else if (kind == "lock") {
    std::vector<glm::vec3> p;
    while (!w.Done() && IsNumber(w.Peek())) p.push_back(w.Point("three or four points"));
    if (p.size() != 3 && p.size() != 4) w.Fail("`lock` needs three or four points, then `radius R0 RMAX REND`");
    if (!w.Take("radius")) w.Fail("`lock` needs `radius R0 RMAX REND` after its points");
    const float r0 = w.Number("a start radius"), rmax = w.Number("a widest radius"), rend = w.Number("an end radius");
    options();
    constexpr int kSegments = 12;
    // Swells from r0 to rmax over the first 30% of the curve, then tapers to rend. With radii
    // 0.01, 0.03 and 0.002, t = 0.15 gives 0.02 and t = 0.65 gives 0.016.
    auto radius = [&](float t) { return t < 0.3f ? r0 + (rmax - r0) * Smooth(t / 0.3f) : rmax + (rend - rmax) * Smooth((t - 0.3f) / 0.7f); };
    for (int i = 0; i < kSegments; ++i) {
      const float t0 = float(i) / kSegments, t1 = float(i + 1) / kSegments;
      shapes.push_back(RoundCone(Bezier(p, t0), radius(t0), Bezier(p, t1), radius(t1)));
    }
  } else if (kind == "torus") {
    const glm::vec3 p = w.Point("a centre");
    const float major = w.Number("a ring radius"), minor = w.Number("a tube radius");
    options();
    shapes.push_back(Torus(p, major, minor, turn));
  } else if (kind == "box") {
    const glm::vec3 p = w.Point("a centre"), size = w.Point("three sizes");
    options();
    shapes.push_back(RoundBox(p, size * 0.5f, round, turn));
  } else if (kind == "bell") {
    // A bell reads its own options instead of the shared ones: `soft` sets the shape's own field
    // here, and `blend` alone reaches the caller.
    Shape s;
    s.kind = ShapeKind::Bell;
    s.top = w.Number("a top height");
    s.hem = w.Number("a hem height");
    // Braces evaluate from left to right, which keeps the words in their written order; function
    // arguments would not promise that.
    s.topRadius = {w.Number("a top radius"), w.Number("a top depth")};
    s.hemRadius = {w.Number("a hem radius"), w.Number("a hem depth")};
    while (!w.Done()) {
      if (w.Take("flare")) s.flare = w.Number("a flare");
      else if (w.Take("pleats")) s.pleats = float(w.Integer("a number of pleats")), s.pleatDepth = w.Number("a pleat depth");
      else if (w.Take("wall")) s.thickness = w.Number("a wall");
      else if (w.Take("at")) s.a.x = w.Number("x"), s.a.z = w.Number("z");
      else if (w.Take("soft")) s.soft = w.Number("a softness");
      else if (w.Take("blend")) blend = w.Number("a blend width");
      else w.Fail(fmt::format("`bell` does not take \"{}\"", w.Peek()));
    }
    if (s.top <= s.hem) w.Fail("a bell's top must be above its hem");
    shapes.push_back(s);
  } else {
    return false;
  }
  // A statement's own pieces join sharply; `blend` is left for the caller to apply against earlier
  // shapes.
  node = JoinAll(c.field, shapes);
  return true;
}

int BuildField(const std::vector<Statement>& statements, FieldContext& c) {
  Field& f = c.field;
  // The root of what has been made so far. Earlier roots stay in the field as children of later
  // nodes.
  int acc = -1;
  for (const Statement& s : statements) {
    Words w(s, c.file);
    std::string kind = w.Word("a kind");
    const bool mirror = kind == "mirror";
    if (mirror) kind = w.Word("a shape to mirror");
    auto needAcc = [&] {
      if (acc < 0) w.Fail(fmt::format("`{}` needs shapes before it", kind));
    };
    // These words change or extend the accumulated result, so there is no single new shape to
    // mirror.
    if (mirror && (kind == "grow" || kind == "shell" || kind == "part" || kind == "cut" || kind == "keep"))
      w.Fail(fmt::format("`mirror` goes before a shape, not before `{}`", kind));
    // Tested before the plain `grow`, which would otherwise take `body` for its number.
    if (kind == "grow" && w.Take("body")) {
      if (c.body < 0) w.Fail("`grow body` is for clothes: the body is not made yet");
      const float by = w.Number("a growth");
      float blend = 0;
      if (w.Take("blend")) blend = w.Number("a blend width");
      w.End();
      acc = Join(f, acc, GrowBody(c, by), blend);
    } else if (kind == "grow" || kind == "shell") {
      needAcc();
      const float by = w.Number(kind == "grow" ? "a growth" : "a wall");
      w.End();
      acc = kind == "grow" ? f.Grow(acc, by) : f.Shell(acc, by);
    } else if (kind == "part") {
      acc = Join(f, acc, BuildPart(w, c), 0);
    } else if (kind == "cut" || kind == "keep") {
      needAcc();
      int region = -1;
      float soft = 0;
      const std::string what = w.Word("what to cut");
      if (kind == "cut" && (what == "below" || what == "above")) {
        const float y = w.Number("a height");
        soft = Soft(w);
        // A region is negative where material goes. `cut above 1.2` gives -y + 1.2 < 0, that is y
        // > 1.2.
        region = f.Leaf(what == "below" ? Plane({0, 1, 0}, y) : Plane({0, -1, 0}, -y));
      } else if (kind == "cut" && what == "beyond") {
        const std::string bone = w.Word("a bone");
        const float t = w.Number("a fraction along the bone");
        soft = Soft(w);
        try {
          for (int b : Sides(c.skeleton, bone, w)) region = Join(f, region, Beyond(c, b, t), 0);
        } catch (const std::runtime_error& e) {
          // Errors raised through `w` already start with the file name and pass unchanged; those
          // from Beyond get the place added below.
          if (std::string(e.what()).find(c.file) == 0) throw;
          w.Fail(e.what());
        }
      } else if (kind == "cut" && what == "neck") {
        const std::string style = w.Word("a style");
        const float depth = w.Number("a depth");
        const float width = w.Take("width") ? w.Number("a width") : 0.0f;
        soft = Soft(w);
        try {
          region = Neckline(c, style, depth, width);
        } catch (const std::runtime_error& e) {
          w.Fail(e.what());
        }
      } else {
        std::string shape = what;
        const bool mirrored = shape == "mirror";
        if (mirrored) shape = w.Word("a shape to mirror");
        // `keep below` and the like also land here and are refused, since those words are regions
        // for `cut` alone. The shape's blend option becomes the softness of the cut.
        if (!ReadShape(shape, w, c, region, soft)) w.Fail(fmt::format("cannot {} \"{}\"", kind, shape));
        if (mirrored) region = f.Union(region, f.Mirror(region));
      }
      w.End();
      acc = kind == "cut" ? f.Subtract(acc, region, soft) : f.Intersect(acc, region, soft);
    } else {
      int node = -1;
      float blend = 0;
      if (!ReadShape(kind, w, c, node, blend))
        w.Fail(fmt::format("no statement \"{}\" (a shape, grow, shell, part, cut or keep)", kind));
      // The two halves meet sharply, then the pair is blended into what came before as one node.
      if (mirror) node = f.Union(node, f.Mirror(node));
      acc = Join(f, acc, node, blend);
    }
  }
  return acc;
}

}  // namespace bake::model
