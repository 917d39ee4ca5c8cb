// Cloth: a frame of the chains: their animated pose, the fixed steps, and the bones written.
#include <algorithm>
#include <array>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include "engine/cloth/cloth.h"
#include "engine/cloth/cloth_collider.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;
constexpr int kLinkSweeps = 3;

glm::quat RotationOf(const glm::mat4& m) {
  glm::mat3 r(m);
  for (int i = 0; i < 3; ++i) {
    const float l = glm::length(r[i]);
    if (l > kTiny) r[i] /= l;
  }
  return glm::normalize(glm::quat_cast(r));
}

// The shortest turn that takes the direction of `from` onto that of `to`.
glm::quat FromTo(const glm::vec3& from, const glm::vec3& to) {
  const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (lengths < kTiny) return glm::quat(1, 0, 0, 0);
  const float cosine = glm::dot(from, to) / lengths;
  if (cosine < -0.99999f) return glm::rotation(glm::normalize(from), glm::normalize(to));  // opposite: any axis across
  const glm::vec3 axis = glm::cross(from, to) / lengths;
  return glm::normalize(glm::quat(1 + cosine, axis.x, axis.y, axis.z));
}

}  // namespace

// The placement of the chain's root's parent this frame (rotation, scale and matrix), kept for
// the chains that share it. Below it chains are placed by turns and per-axis scales, which is
// exact for the uniform scales bones have.
const Cloth::Frame& Cloth::FrameOf(const SceneObject& root) {
  const SceneObject* parent = root.Parent();
  if (frame_.valid && frame_.parent == parent) return frame_;
  frame_.parent = parent;
  frame_.valid = true;
  frame_.matrix = parent ? parent->GetTransform().LocalToWorld() : glm::mat4(1);
  frame_.turn = RotationOf(frame_.matrix);
  frame_.scale = parent ? parent->GetTransform().LossyScale() : glm::vec3(1);
  return frame_;
}

// The chain's animated places this frame, and its lengths; false when a bone is gone.
bool Cloth::Animate(Chain& chain) {
  if (chain.broken) return false;
  for (const Ref<SceneObject>& bone : chain.bones)
    if (!bone.TryGet()) {
      log::Warn("{}: a chain bone is gone; the chain stops", DebugPath());
      chain.broken = true;
      return false;
    }
  const Frame& f = FrameOf(*chain.bones.front());
  const std::size_t k0 = chain.first, n = chain.bones.size();
  glm::vec3 at = glm::vec3(f.matrix * glm::vec4(restPosition_[k0], 1));
  glm::quat turn = f.turn * restRotation_[k0];
  glm::vec3 scale = f.scale * restScale_[k0];
  animated_[k0] = at;
  animatedTurn_[k0] = turn;
  lengths_[k0] = 0;
  for (std::size_t k = k0 + 1; k < k0 + n; ++k) {
    at += turn * (scale * restPosition_[k]);
    turn = turn * restRotation_[k];
    scale *= restScale_[k];
    animated_[k] = at;
    animatedTurn_[k] = turn;
    lengths_[k] = glm::length(animated_[k] - animated_[k - 1]);
  }
  return true;
}

void Cloth::Simulate(float seconds) {
  if (!running_ || !built_) return;
  frame_.valid = false;
  shapes_.clear();
  for (const Ref<ClothCollider>& c : colliders)
    if (const ClothCollider* collider = c.TryGet(); collider && collider->IsActiveAndEnabled()) shapes_.push_back(collider->WorldShape());

  // The steps of this frame, each at its share of the way from the last frame's pose to this one's.
  const double before = carried_;
  int steps = 0;
  for (double t = before + seconds; t + 1e-9 >= kStep && steps < kMaxStepsPerFrame; t -= kStep) ++steps;
  carried_ = std::min<double>(before + seconds - steps * double(kStep), kStep);
  if (carried_ < 0) carried_ = 0;

  for (Chain& chain : simulated_) {
    chain.live = Animate(chain);
    if (!chain.live) continue;
    const std::size_t first = chain.first, n = chain.bones.size();
    const bool jumped = glm::length(animated_[first] - animatedBefore_[first]) > teleportDistance;
    if (restart_ || jumped)
      for (std::size_t k = first; k < first + n; ++k) pos_[k] = prev_[k] = animatedBefore_[k] = animatedAtStep_[k] = animated_[k];
  }
  for (int s = 1; s <= steps; ++s) {
    const float share = seconds > 0 ? std::clamp(float((s * double(kStep) - before) / seconds), 0.f, 1.f) : 1.f;
    for (const Chain& chain : simulated_) {
      if (!chain.live) continue;
      const std::size_t first = chain.first, n = chain.bones.size();
      for (std::size_t k = first; k < first + n; ++k) target_[k] = glm::mix(animatedBefore_[k], animated_[k], share);
      cloth::StepChain({&pos_[first], n}, {&prev_[first], n}, {&animatedAtStep_[first], n}, {&target_[first], n},
                       {&lengths_[first], n}, shapes_, params, kStep);
      std::copy_n(&target_[first], n, &animatedAtStep_[first]);
    }
    // The links pull points off their lengths; the chains take them back, and the links push
    // again, so that what is drawn (bones keep their lengths) stays clear of the colliders.
    for (int sweep = 0; ring && sweep < kLinkSweeps; ++sweep) {
      LinkRows();
      for (const Chain& chain : simulated_) {
        if (!chain.live) continue;
        const std::size_t first = chain.first, n = chain.bones.size();
        cloth::KeepLengths({&pos_[first], n}, {&target_[first], n}, {&lengths_[first], n}, shapes_, params);
      }
    }
  }
  for (const Chain& chain : simulated_) {
    if (!chain.live) continue;
    const std::size_t first = chain.first, n = chain.bones.size();
    // Between steps the chain rides along with its animated pose.
    for (std::size_t k = first; k < first + n; ++k) out_[k] = pos_[k] + (animated_[k] - animatedAtStep_[k]);
  }
  for (std::size_t c = 0; c < simulated_.size(); ++c) {
    const Chain& chain = simulated_[c];
    if (!chain.live) continue;
    const std::size_t first = chain.first, n = chain.bones.size();
    Write(c);
    for (const Ref<SceneObject>& bone : chain.bones)  // a chain hung from this one's bones moved
      if (bone.TryGet() == frame_.parent) frame_.valid = false;
    std::copy_n(&animated_[first], n, &animatedBefore_[first]);
  }
  restart_ = false;
}

// Joint i of each chain and joint i of the next, round the loop: the link between them is pushed
// out of the colliders too, where it comes nearest each, carrying both ends, so that a collider
// cannot pass between two chains; and so is the patch between two such links (rows j - 1 and j),
// carrying its corners that swing: a knee that reaches between two rows pushes the cloth there too.
void Cloth::LinkRows() {
  const std::size_t count = simulated_.size();
  if (count < 3) return;
  for (std::size_t c = 0; c < count; ++c) {
    const Chain& a = simulated_[c];
    const Chain& b = simulated_[(c + 1) % count];
    if (!a.live || !b.live) continue;
    for (std::size_t j = 1; j < std::min(a.bones.size(), b.bones.size()); ++j) {
      glm::vec3& pa = pos_[a.first + j];
      glm::vec3& pb = pos_[b.first + j];
      cloth::PushSegmentOut(pa, pb, params.radius, shapes_);
      // Round the hips the cloth rests on the body all the time, and pushing its patches out there
      // as well as its links crumples it; lower down, a knee, a shin or a toe reaching into any
      // part of a patch pushes it.
      if (2 * j > std::min(a.bones.size(), b.bones.size()))
        cloth::PushPatchOut(pos_[a.first + j - 1], pos_[b.first + j - 1], pa, pb, j == 1, params.radius, shapes_);
    }
  }
}

// Turns each bone so that its child lies towards the child's simulated place. Round a ring, each
// bone also twists about its length as the links to the strips beside it have turned since the
// animated pose: the cloth between two strips is drawn from both strips' bones, and it lies
// between the strips' simulated places only while the two bones agree on the turn of the link
// between them.
void Cloth::Write(std::size_t index) {
  const Chain& chain = simulated_[index];
  const Frame& f = FrameOf(*chain.bones.front());
  const std::size_t k0 = chain.first, n = chain.bones.size();
  const std::size_t count = simulated_.size();
  std::array<const Chain*, 2> beside = {nullptr, nullptr};
  if (ring && count >= 3) beside = {&simulated_[(index + count - 1) % count], &simulated_[(index + 1) % count]};
  glm::vec3 at = animated_[k0];
  glm::quat above = f.turn;  // the world turn of the bone's parent, as written
  glm::vec3 scale = f.scale * restScale_[k0];
  for (std::size_t i = 0, k = k0; i + 1 < n; ++i, ++k) {
    const glm::quat rest = above * restRotation_[k];
    const glm::vec3 reach = scale * restPosition_[k + 1];
    const glm::vec3 along = out_[k + 1] - at;
    glm::quat turned = FromTo(rest * reach, along) * rest;
    const float span = glm::length(along);
    glm::vec2 twist(0);  // the links' turns about the bone: summed cosines and sines, by length
    for (const Chain* other : beside) {
      if (!other || !other->live || other->bones.size() <= i + 1 || span <= kTiny) continue;
      const std::size_t o = other->first + i;
      auto link = [&](const std::vector<glm::vec3>& p) { return (p[o] + p[o + 1] - p[k] - p[k + 1]) * 0.5f; };
      // The link as the bone turned so far carries it from the animated pose, and as it is now.
      const glm::vec3 carried = turned * (glm::conjugate(animatedTurn_[k]) * link(animated_)), now = link(out_);
      const glm::vec3 axis = along / span;
      const glm::vec3 a = carried - axis * glm::dot(carried, axis), b = now - axis * glm::dot(now, axis);
      twist += glm::vec2(glm::dot(a, b), glm::dot(axis, glm::cross(a, b)));
    }
    if (glm::dot(twist, twist) > kTiny * kTiny) turned = glm::angleAxis(std::atan2(twist.y, twist.x), along / span) * turned;
    chain.bones[i]->GetTransform().SetLocalRotation(glm::conjugate(above) * turned);
    at += turned * reach;
    above = turned;
    scale *= restScale_[k + 1];
  }
  chain.bones[n - 1]->GetTransform().SetLocalRotation(restRotation_[k0 + n - 1]);
}

}  // namespace engine
