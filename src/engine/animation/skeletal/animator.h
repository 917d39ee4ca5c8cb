#pragma once
// Animator: plays an animation graph on the bones below its object.
//
// Set-up: a skeleton (SetSkeleton; the rig's own rests) and a controller (SetController): a graph,
// or a ClipOverrides over one, which several animators may share. The bones below the object are
// bound by name at the first update after the skeleton is set, and again after Rebind() (for a
// rig whose bones changed); pose_writer.h says how nested and flat rigs are written.
// Giving the controller an override set over the graph already playing, or that graph back,
// keeps the state, times and parameters; a different graph starts at its start state, with
// parameters of the same name and type keeping their values, and applyRootMotion taken from the
// graph. Parameters set before any controller are kept for the first one.
//
// Each frame, in the engine's animation phase (after navigation, before the late frame), an
// enabled animator advances by the scaled frame time times `speed`: transitions, fades and times
// move on (graph_player.h), the pose is sampled, blended and written to the bones, the root
// motion is applied, and then the events passed are raised to `onEvent`, in play order. With
// applyRootMotion the object's local position moves by the root channel's change, turned and
// scaled by its own placement (the channel is read in the object's own axes); without it the
// clips play in place. Advance(seconds) does the same on demand; ShowClip writes one clip's pose at a time
// (for tools and contact sheets), with no events and no root motion.
//
// Failures: a parameter that the graph lacks, or one of another type, is ignored with a warning
// (once per name); so is Play of an unknown state, and an Advance called from one of this
// animator's own event listeners. Without a skeleton or a controller nothing is written. A warm frame allocates nothing. Main thread only.

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/skeletal/clip/clip_sample.h"
#include "engine/animation/skeletal/graph/clip_overrides.h"
#include "engine/animation/skeletal/graph/graph_player.h"
#include "engine/animation/skeletal/pose/pose_writer.h"
#include "engine/animation/skeletal/pose/skeleton.h"
#include "engine/events/listener_list.h"
#include "engine/scene/component.h"

namespace engine {

class Animator;
namespace detail {
class AnimatorRegistry;
}

struct AnimatorEvent {
  Animator& animator;
  const Clip& clip;
  const ClipEvent& event;
  std::string_view state;
};

class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  bool applyRootMotion = false;
  float speed = 1;
  Listeners<const AnimatorEvent&> onEvent;

  void SetSkeleton(std::shared_ptr<const Skeleton> skeleton);
  const std::shared_ptr<const Skeleton>& GetSkeleton() const { return skeleton_; }
  void SetController(std::shared_ptr<const AnimGraph> graph);
  void SetController(std::shared_ptr<ClipOverrides> overrides);
  const std::shared_ptr<const AnimGraph>& Graph() const { return graph_; }
  const std::shared_ptr<ClipOverrides>& Overrides() const { return overrides_; }
  void Rebind() { bound_ = false; }

  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  // Cross-fades to the state over `fadeSeconds` (at once when 0), from its start.
  void Play(std::string_view state, float fadeSeconds = 0);
  // The state playing (empty without a controller), its time in passes, a state's weight.
  std::string_view CurrentState() const;
  double CurrentTime() const { return graph_ ? player_.CurrentTime() : 0; }
  float StateWeight(std::string_view state) const;

  void Advance(float seconds);
  void ShowClip(const Clip& clip, float seconds);

  // The root channel's change over the last Advance, in the rig's frame, applied or not.
  const glm::vec3& LastRootMotion() const { return report_.rootDelta; }
  const PoseTargets& Targets() const { return targets_; }
  // The last pose written, local to each joint's logical parent.
  std::span<const JointPose> LocalPose() const { return local_; }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class detail::AnimatorRegistry;
  struct Slot {
    std::shared_ptr<const Clip> clip;
    ClipBinding binding;
  };
  void StartGraph(std::shared_ptr<const AnimGraph> graph);
  void Bind();
  void RefreshClips();
  void WritePose();
  void MoveRoot();
  void RaiseEvents();
  // The parameter of `name` when it has one of `types`, else -1 after a warning.
  int Parameter(std::string_view name, std::initializer_list<ParamType> types, const char* use) const;

  std::shared_ptr<const Skeleton> skeleton_;
  std::shared_ptr<const AnimGraph> graph_;
  std::shared_ptr<ClipOverrides> overrides_;
  std::uint64_t seenVersion_ = 0;
  GraphPlayer player_;
  GraphPlayer::Report report_;
  std::vector<GraphPlayer::Fired> raising_;
  std::vector<Slot> slots_;  // by graph clip
  std::vector<const Clip*> clips_;
  std::vector<JointPose> local_, model_, scratch_, blend_;
  PoseTargets targets_;
  bool bound_ = false, clipsDirty_ = true;
  std::vector<std::pair<std::string, float>> early_;  // set before any controller
  mutable std::vector<std::string> warned_;
  std::shared_ptr<detail::AnimatorRegistry> registry_;
  int registryIndex_ = -1;
};

}  // namespace engine
