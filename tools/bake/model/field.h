#pragma once
// A distance field: leaf shapes joined by smooth union, cut by subtraction and intersection,
// grown and hollowed, as a tree of nodes (children always before parents, so it has no cycles).
// Negative inside. Nodes are referred to by index; a field can hold several trees.
//
// Pruned() gives a small copy that equals the field wherever the field is within `band` of zero
// in a box: subtrees that stay farther away become constants. Their value intervals are
// conservative for exact shapes and for the approximate ones within their Lipschitz factor.
// Any thread for const use.

#include <vector>

#include <glm/vec3.hpp>

#include "model/aabb.h"
#include "model/shape.h"

namespace bake::model {

enum class Op { Leaf, Constant, Union, Subtract, Intersect, Grow, Shell };

struct FieldNode {
  Op op = Op::Leaf;
  int a = -1, b = -1;
  float k = 0;       // blend width of union, subtract and intersect (0: sharp)
  float amount = 0;  // grow distance, shell thickness, or a constant's value
  Shape shape;
};

struct Interval {
  float lo = 0, hi = 0;
};

class Field {
 public:
  int Leaf(const Shape& shape);
  int Constant(float value);
  int Union(int a, int b, float blend = 0);
  int Subtract(int a, int b, float blend = 0);  // a less b
  int Intersect(int a, int b, float blend = 0);
  int Grow(int a, float by);  // by < 0 shrinks
  int Shell(int a, float thickness);
  // Copies the tree at `root` of another field into this one; returns its new root.
  int Import(const Field& other, int root);
  // Copies the tree at `root` with every shape mirrored in x; returns the copy's root.
  int Mirror(int root);

  float Eval(int root, glm::vec3 p) const;
  // The normalised gradient by central differences (up when flat).
  glm::vec3 Normal(int root, glm::vec3 p, float eps = 5e-4f) const;
  // Where the tree can be negative.
  Aabb Bounds(int root) const;
  // The widest blend and growth in the tree, for choosing a pruning band.
  float Reach(int root) const;

  // A copy for `box` (see above); `root` of the copy is returned through `newRoot`, the tree's
  // value interval over the box through `range`.
  Field Pruned(int root, const Aabb& box, float band, Interval& range, int& newRoot) const;

  std::size_t Size() const { return nodes_.size(); }
  const FieldNode& Node(int i) const { return nodes_[static_cast<std::size_t>(i)]; }

 private:
  int Add(FieldNode node);
  int PruneInto(Field& out, int node, glm::vec3 centre, float radius, float band, Interval& range) const;
  std::vector<FieldNode> nodes_;
};

float SmoothMin(float a, float b, float k);
float SmoothMax(float a, float b, float k);

}  // namespace bake::model
