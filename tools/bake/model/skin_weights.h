#pragma once
// Skin weights: up to four bones a vertex, summing to 1, joint numbers in skeleton order.
//
// The body's weights come from the bones' segments (joint to the child it points at, or a span
// the rig sets): a bone counts for a vertex only when the straight line from the vertex to the
// bone stays inside the body, so a leg never pulls at the other leg nor an arm at the side; the
// closer bones (distance over the body's thickness at the bone's nearest point) weigh more, and a few rounds
// of smoothing over the mesh keep the skin whole when bones bend or scale. Clothes copy the
// weights of the body under them. Any thread.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "model/field.h"
#include "model/mesh_ops.h"
#include "model/skeleton.h"

namespace bake::model {

struct Span {
  glm::vec3 from{0}, to{0};
};

struct BodyWeightOptions {
  std::map<std::string, Span> spans;  // a bone's own span instead of joint -> child
  // Vertices above `y` take the bone alone (a head that stays rigid, with all it carries).
  std::vector<std::pair<std::string, float>> holdAbove;
  int smoothing = 6;
};

struct BoneInfluence {
  int bone = 0;
  glm::vec3 a{0}, b{0};  // the segment that pulls
  float radius = 0.02f;  // the body's thickness around it
};

// The weights of points of the body's surface before they are smoothed over a mesh (one a bone,
// summing to 1): for judging, before the mesh is cut, where they change fast. Holds references
// to its arguments.
class RoughWeights {
 public:
  RoughWeights(const Skeleton& skeleton, const Field& field, int root, const BodyWeightOptions& options);
  std::vector<float> At(glm::vec3 p) const;

 private:
  const Skeleton& skeleton_;
  const Field& field_;
  int root_;
  const BodyWeightOptions& options_;
  std::vector<BoneInfluence> influences_;
};

// Fills body.joints and body.weights. `root` of `field` is the body.
void BodyWeights(Surface& body, const Skeleton& skeleton, const Field& field, int root, const BodyWeightOptions& options);

struct TransferOptions {
  int anchor = -1;           // a bone that vertices standing off the body blend to (-1: none)
  float near = 0.03f, far = 0.09f;  // standing off: from near (body weights) to far (the anchor alone)
};

class TriangleGrid;

// The weighted body's weights at its nearest point to p (one a bone); `off` takes the distance.
// Holds a reference to `body`.
class WeightsNear {
 public:
  WeightsNear(const Surface& body, std::size_t bones);
  std::vector<float> At(glm::vec3 p, float* off = nullptr) const;

 private:
  const Surface& body_;
  std::size_t bones_;
  std::shared_ptr<const TriangleGrid> grid_;
};

// Fills cloth.joints and cloth.weights from the nearest point of the weighted body.
void TransferWeights(Surface& cloth, const Surface& body, std::size_t bones, const TransferOptions& options);

// One bone alone for every vertex.
void RigidWeights(Surface& surface, int bone);

}  // namespace bake::model
