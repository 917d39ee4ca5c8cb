/*
 * Evaluates, bounds and prunes trees of distance-field nodes that live in one flat vector. The
 * building methods append a node and return its index, while the queries recurse from a root to
 * its leaves and combine the child values by each node's operation. Pruning runs the same
 * recursion on value intervals over a ball, writes what survives to a scratch field, then imports
 * the reachable part into the result. The recursion ends because children are added before their
 * parents.
 */
#include "model/field.h"

#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

namespace bake::model {

// Where a and b differ by k or more, h is 0 and this is the plain minimum; closer together it dips
// below that, by k/4 at most, when a equals b. With a = 0.02, b = 0.05 and k = 0.1, h is 0.7 and
// the result 0.02 - 0.49 * 0.025 = 0.00775. Bounds and PruneInto rely on the k/4 limit. The early
// return keeps a k of 0 out of the division.
float SmoothMin(float a, float b, float k) {
  if (k <= 0) return std::min(a, b);
  const float h = std::max(k - std::abs(a - b), 0.0f) / k;
  return std::min(a, b) - h * h * k * 0.25f;
}

float SmoothMax(float a, float b, float k) { return -SmoothMin(-a, -b, k); }

int Field::Add(FieldNode node) {
  const int self = static_cast<int>(nodes_.size());
  // An absent child is -1 and passes this test.
  if ((node.a >= self) || (node.b >= self)) throw std::logic_error("a field node refers to a later node");
  nodes_.push_back(node);
  return self;
}

int Field::Leaf(const Shape& shape) {
  FieldNode n;
  n.shape = shape;
  return Add(n);
}

int Field::Constant(float value) { return Add({Op::Constant, -1, -1, 0, value, {}}); }
int Field::Union(int a, int b, float blend) { return Add({Op::Union, a, b, blend, 0, {}}); }
int Field::Subtract(int a, int b, float blend) { return Add({Op::Subtract, a, b, blend, 0, {}}); }
int Field::Intersect(int a, int b, float blend) { return Add({Op::Intersect, a, b, blend, 0, {}}); }
int Field::Grow(int a, float by) { return Add({Op::Grow, a, -1, 0, by, {}}); }
int Field::Shell(int a, float thickness) { return Add({Op::Shell, a, -1, 0, thickness, {}}); }

int Field::Import(const Field& other, int root) {
  // `other` must be a different field: `n` refers into its vector, and Add on that same vector
  // could move it between the two child copies. Children go in first, so the parent can hold their
  // new indices.
  const FieldNode& n = other.Node(root);
  FieldNode copy = n;
  if (n.a >= 0) copy.a = Import(other, n.a);
  if (n.b >= 0) copy.b = Import(other, n.b);
  return Add(copy);
}

int Field::Mirror(int root) {
  // A copy, not a reference, because the recursive calls append to the same vector and may move
  // it.
  FieldNode copy = nodes_[std::size_t(root)];
  if (copy.op == Op::Leaf) copy.shape = MirroredX(copy.shape);
  if (copy.a >= 0) copy.a = Mirror(copy.a);
  if (copy.b >= 0) copy.b = Mirror(copy.b);
  return Add(copy);
}

float Field::Eval(int root, glm::vec3 p) const {
  const FieldNode& n = nodes_[static_cast<std::size_t>(root)];
  switch (n.op) {
    case Op::Leaf: return Distance(n.shape, p);
    case Op::Constant: return n.amount;
    case Op::Union: return SmoothMin(Eval(n.a, p), Eval(n.b, p), n.k);
    case Op::Subtract: return SmoothMax(Eval(n.a, p), -Eval(n.b, p), n.k);
    case Op::Intersect: return SmoothMax(Eval(n.a, p), Eval(n.b, p), n.k);
    case Op::Grow: return Eval(n.a, p) - n.amount;
    // The wall straddles the old surface: a thickness of 0.02 is negative from 0.01 inside it to
    // 0.01 outside.
    case Op::Shell: return std::abs(Eval(n.a, p)) - n.amount * 0.5f;
  }
  return 1;
}

glm::vec3 Field::Normal(int root, glm::vec3 p, float eps) const {
  // The differences are not divided by 2 * eps, since normalising drops any common factor.
  const glm::vec3 g(Eval(root, p + glm::vec3(eps, 0, 0)) - Eval(root, p - glm::vec3(eps, 0, 0)),
                    Eval(root, p + glm::vec3(0, eps, 0)) - Eval(root, p - glm::vec3(0, eps, 0)),
                    Eval(root, p + glm::vec3(0, 0, eps)) - Eval(root, p - glm::vec3(0, 0, eps)));
  const float length = glm::length(g);
  return length > 1e-12f ? g / length : glm::vec3(0, 1, 0);
}

namespace {

// Where a plane leaf is negative (or, with `outside`, positive), as a box: everything unless the
// plane is square to an axis.
Aabb PlaneSide(const Shape& plane, bool outside, float blend) {
  Aabb box = Aabb::Everything();
  for (int axis = 0; axis < 3; ++axis) {
    const float n = plane.a[axis];
    if (std::abs(std::abs(n) - 1) > 1e-6f) continue;
    // dot(p, a) - offset < 0  <=>  p[axis] * n < offset
    const bool below = (n > 0) != outside;  // the kept side is p[axis] below the plane's place
    // For a = (0, -1, 0) and offset -1.2 the negative side is y > 1.2: n is -1, `below` is false,
    // and the box's minimum y becomes 1.2.
    const float at = plane.offset / n;
    if (below) box.max[axis] = at + blend;
    else box.min[axis] = at - blend;
  }
  return box;
}

}  // namespace

Aabb Field::Bounds(int root) const {
  const FieldNode& n = nodes_[static_cast<std::size_t>(root)];
  switch (n.op) {
    case Op::Leaf: return n.shape.kind == ShapeKind::Plane ? PlaneSide(n.shape, false, 0) : BoundsOf(n.shape);
    case Op::Constant: return n.amount < 0 ? Aabb::Everything() : Aabb{};
    case Op::Union: {
      Aabb box = Bounds(n.a);
      box.Add(Bounds(n.b));
      // The blend lowers values by up to k/4, so the negative region can bulge past both boxes.
      return box.Grown(n.k * 0.25f);
    }
    case Op::Subtract: {
      const FieldNode& b = nodes_[std::size_t(n.b)];
      const Aabb a = Bounds(n.a);
      // A smooth maximum is never below the plain one, so cutting cannot enlarge `a`. A plane
      // square to an axis can also shorten the box.
      return b.op == Op::Leaf && b.shape.kind == ShapeKind::Plane ? a.Intersected(PlaneSide(b.shape, true, n.k)) : a;
    }
    case Op::Intersect: return Bounds(n.a).Intersected(Bounds(n.b));
    case Op::Grow: return Bounds(n.a).Grown(std::max(n.amount, 0.0f));
    case Op::Shell: return Bounds(n.a).Grown(n.amount * 0.5f);
  }
  return {};
}

float Field::Reach(int root) const {
  const FieldNode& n = nodes_[static_cast<std::size_t>(root)];
  // This is the largest single node's figure, not a sum along a path; PruneInto widens its band
  // itself on the way down.
  float reach = n.k + std::abs(n.op == Op::Constant ? 0 : n.amount);
  if (n.a >= 0) reach = std::max(reach, Reach(n.a));
  if (n.b >= 0) reach = std::max(reach, Reach(n.b));
  return reach;
}

Field Field::Pruned(int root, const Aabb& box, float band, Interval& range, int& newRoot) const {
  // Pruning copies children before it knows whether their parent keeps them; what the pruned root
  // reaches is then copied out alone, so that a block of a many-shaped field stays small.
  Field scratch;
  // The ball through the box's corners stands in for the box, which makes the intervals wider but
  // still valid.
  const int top = PruneInto(scratch, root, box.Centre(), glm::length(box.Half()), band, range);
  Field out;
  newRoot = out.Import(scratch, top);
  return out;
}

// Copies `node` into `out` for the ball (centre, radius), with `range` its value interval there.
// Children are pruned with the band widened by what this node adds to their values.
int Field::PruneInto(Field& out, int node, glm::vec3 centre, float radius, float band, Interval& range) const {
  const FieldNode& n = nodes_[static_cast<std::size_t>(node)];
  // Gives the index of a constant when the whole interval lies outside the band, or -1 when the
  // node must be kept. The end nearest zero is used: with band 0.05, the interval 0.2 to 0.4
  // becomes 0.2.
  auto constant = [&](Interval r) {
    if (r.lo > band) return out.Constant(r.lo);
    if (r.hi < -band) return out.Constant(r.hi);
    return -1;
  };
  switch (n.op) {
    case Op::Leaf: {
      const float d = Distance(n.shape, centre), reach = radius * Lipschitz(n.shape);
      range = {d - reach, d + reach};
      const int c = constant(range);
      return c >= 0 ? c : out.Leaf(n.shape);
    }
    case Op::Constant:
      range = {n.amount, n.amount};
      return out.Constant(n.amount);
    case Op::Grow:
    case Op::Shell: {
      // The child has to stay exact where this node's result is near zero. With a growth of 0.03
      // and a band of 0.01 that is child values from 0.02 to 0.04, which a band of 0.04 covers.
      const float widen = n.op == Op::Grow ? std::abs(n.amount) : n.amount * 0.5f;
      Interval child;
      const int a = PruneInto(out, n.a, centre, radius, band + widen, child);
      if (n.op == Op::Grow) {
        range = {child.lo - n.amount, child.hi - n.amount};
      } else {
        const float far = std::max(std::abs(child.lo), std::abs(child.hi));
        // If the child's interval crosses zero, its smallest absolute value is 0. A child of -0.1
        // to 0.3 with thickness 0.02 gives -0.01 to 0.29.
        const float near = child.lo <= 0 && child.hi >= 0 ? 0 : std::min(std::abs(child.lo), std::abs(child.hi));
        range = {near - n.amount * 0.5f, far - n.amount * 0.5f};
      }
      const int c = constant(range);
      if (c >= 0) return c;
      return n.op == Op::Grow ? out.Grow(a, n.amount) : out.Shell(a, n.amount);
    }
    default: break;
  }
  Interval ra, rb;
  // A child farther out than band + k cannot bend the blended result while that result is within
  // the band.
  const int a = PruneInto(out, n.a, centre, radius, band + n.k, ra);
  const int b = PruneInto(out, n.b, centre, radius, band + n.k, rb);
  const float bulge = n.k * 0.25f;
  switch (n.op) {
    case Op::Union:
      range = {std::min(ra.lo, rb.lo) - bulge, std::min(ra.hi, rb.hi)};
      if (const int c = constant(range); c >= 0) return c;
      if (rb.lo > ra.hi + n.k) return a;  // b never comes within the blend of a here
      if (ra.lo > rb.hi + n.k) return b;
      return out.Union(a, b, n.k);
    case Op::Subtract:
      // Works on -b, whose interval is -rb.hi to -rb.lo. The smooth maximum can rise above the
      // plain one by k/4, so the upper end gets the bulge here, where a union lowers its lower
      // end.
      range = {std::max(ra.lo, -rb.hi), std::max(ra.hi, -rb.lo) + bulge};
      if (const int c = constant(range); c >= 0) return c;
      // No operation negates a field, so -b is written as a hugely negative constant less b.
      if (-rb.hi > ra.hi + n.k) return out.Subtract(out.Constant(-Aabb::kHuge), b);  // only -b shows
      if (rb.lo > -ra.lo + n.k) return a;  // -b stays below a
      return out.Subtract(a, b, n.k);
    case Op::Intersect:
      range = {std::max(ra.lo, rb.lo), std::max(ra.hi, rb.hi) + bulge};
      if (const int c = constant(range); c >= 0) return c;
      if (rb.hi < ra.lo - n.k) return a;
      if (ra.hi < rb.lo - n.k) return b;
      return out.Intersect(a, b, n.k);
    default: break;
  }
  throw std::logic_error("unknown field operation");
}

}  // namespace bake::model
