#pragma once
// Cloth: simulated bone chains (a skirt's strips, locks of hair). Each chain is a run of scene
// objects, a root and the joints below it, each the child of the one before. The root follows its
// parent; the joints swing under gravity, spring back towards their animated pose, keep their
// lengths and rest against `colliders`. The solver runs in fixed steps of kStep seconds (so a run
// repeats exactly whatever the frame rate), and what it writes is the bones' local rotations.
//
// The animated pose of a chain is the bones' local placement when it was built, hung from the
// root's parent as it is that frame: nothing else may animate the chain's bones. When the root
// moves farther than `teleportDistance` in one frame (a teleport, a respawn), when the cloth is
// started, or when it is enabled again, the chain starts again from its animated pose instead of
// whipping after it.
//
// Use: fill `chains` (AddChain walks a run down from a root), then Build and Start; or leave
// `autoBuild` set, and the cloth builds and starts itself at its first frame. Colliders may be
// added and replaced at any time; a chain bone that is destroyed stops that chain alone (logged
// once). Main thread; the engine's cloth phase steps every running cloth once a frame, after the
// late frame has put the bones in place. A chain hung from another chain's bone sees that bone
// as it was written the frame before.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/cloth/chain_solver.h"
#include "engine/scene/component.h"

namespace engine {

class ClothCollider;
class SceneObject;
namespace detail {
class ClothRegistry;
}

class Cloth : public Component {
 public:
  static constexpr float kStep = 1.0f / 60;
  static constexpr int kMaxStepsPerFrame = 4;  // a longer frame drops the rest of its time

  cloth::ChainParams params;
  float teleportDistance = 0.5f;
  bool autoBuild = true;
  std::vector<std::vector<Ref<SceneObject>>> chains;  // each: the root, then the joints down
  std::vector<Ref<ClothCollider>> colliders;
  // The chains, in order, stand side by side round a closed loop (a skirt's strips): the link
  // between joint i of each chain and joint i of the next is kept out of the colliders too, and so
  // is the middle of the patch between two such links, so that a leg cannot pass between two
  // strips nor between two rows.
  bool ring = false;

  ~Cloth() override;

  // A chain of `root` and its first children down to one without children.
  void AddChain(SceneObject& root);
  // Puts `collider` at `index`, or appends it when the list holds `index` entries or fewer.
  void SetCollider(std::size_t index, ClothCollider& collider);
  // Every chain bone whose name `bones` holds becomes that bone; a built cloth builds again.
  void ReplaceTransforms(const std::unordered_map<std::string, Ref<SceneObject>>& bones);
  // Takes the chains' animated pose from the bones as they are now. A chain of fewer than two
  // bones, or with a bone that is gone or not the child of the one before, is left out (logged).
  void Build();
  // Builds when not built, and simulates from the next cloth phase on, from the animated pose.
  void Start();
  void Stop();

  bool Built() const { return built_; }
  bool Running() const { return running_; }
  // Joints simulated (every chain bone but the roots).
  std::size_t JointCount() const;

  // One frame of `seconds` (the cloth phase calls it).
  void Simulate(float seconds);

  Routine OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct Chain {
    std::vector<Ref<SceneObject>> bones;
    std::size_t first = 0;  // into the point arrays
    bool broken = false;
    bool live = false;  // this frame
  };
  struct Frame {
    const SceneObject* parent = nullptr;
    glm::mat4 matrix{1};
    glm::quat turn{1, 0, 0, 0};
    glm::vec3 scale{1};
    bool valid = false;
  };
  const Frame& FrameOf(const SceneObject& root);
  bool Animate(Chain& chain);
  void LinkRows();
  void Write(std::size_t index);  // into simulated_

  std::vector<Chain> simulated_;
  // One entry per chain bone, chain after chain.
  std::vector<glm::vec3> restPosition_, restScale_;
  std::vector<glm::quat> restRotation_, animatedTurn_;  // animatedTurn_: world turns in the animated pose
  std::vector<glm::vec3> pos_, prev_, animated_, animatedBefore_, animatedAtStep_, out_;
  std::vector<float> lengths_;
  std::vector<cloth::Capsule> shapes_;
  Frame frame_;
  std::vector<glm::vec3> target_;  // scratch
  double carried_ = 0;  // time since the last step
  bool built_ = false, running_ = false, restart_ = true;
  std::shared_ptr<detail::ClothRegistry> registry_;
  int registryIndex_ = -1;
  friend class detail::ClothRegistry;
};

}  // namespace engine
