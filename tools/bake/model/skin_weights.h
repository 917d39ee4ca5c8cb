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
  int smoothing = 4;
};

// Fills body.joints and body.weights. `root` of `field` is the body.
void BodyWeights(Surface& body, const Skeleton& skeleton, const Field& field, int root, const BodyWeightOptions& options);

struct TransferOptions {
  int anchor = -1;           // a bone that vertices standing off the body blend to (-1: none)
  float near = 0.03f, far = 0.09f;  // standing off: from near (body weights) to far (the anchor alone)
};

// Fills cloth.joints and cloth.weights from the nearest vertices of the weighted body.
void TransferWeights(Surface& cloth, const Surface& body, std::size_t bones, const TransferOptions& options);

// One bone alone for every vertex.
void RigidWeights(Surface& surface, int bone);

}  // namespace bake::model
