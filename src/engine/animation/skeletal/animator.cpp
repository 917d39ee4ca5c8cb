// The animator's set-up and its frame: sample, blend, write, move, raise.
#include "engine/animation/skeletal/animator.h"

#include "engine/animation/skeletal/animator_registry.h"
#include "engine/animation/skeletal/pose/pose_ops.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

Animator::Animator() = default;

Animator::~Animator() {
  // registry_ is null if the animator was never enabled. OnDisabled does not clear it, so Remove
  // can be reached a second time here.
  if (registry_) registry_->Remove(*this);
}

void Animator::OnEnabled() {
  registry_ = detail::AnimatorRegistry::ForCurrentEngine();
  registry_->Add(*this);
}

void Animator::OnDisabled() {
  if (registry_) registry_->Remove(*this);
}

// Only marks the binding stale; the next Advance or ShowClip calls Bind, so several changes in a
// row cost one rebind.
void Animator::SetSkeleton(std::shared_ptr<const Skeleton> skeleton) {
  skeleton_ = std::move(skeleton);
  bound_ = false;
}

void Animator::SetController(std::shared_ptr<const AnimGraph> graph) {
  overrides_ = nullptr;
  clipsDirty_ = true;
  // Setting the graph that is already in use does not restart it: only the overrides are dropped,
  // and the clips are looked up again on the next Advance.
  if (graph != graph_) StartGraph(std::move(graph));
}

void Animator::SetController(std::shared_ptr<ClipOverrides> overrides) {
  // Read before `overrides` is moved from on the next line. Swapping one set of overrides for
  // another on the same graph keeps the current playback.
  std::shared_ptr<const AnimGraph> graph = overrides ? overrides->Graph() : nullptr;
  overrides_ = std::move(overrides);
  clipsDirty_ = true;
  if (graph != graph_) StartGraph(std::move(graph));
}

void Animator::Bind() {
  bound_ = true;
  // Clip bindings are made against a skeleton, so a new one makes them all stale.
  clipsDirty_ = true;
  targets_.Clear();
  if (!skeleton_) return;
  targets_.Bind(Owner(), *skeleton_);
  const std::span<const JointPose> rest = skeleton_->Rest();
  // Starts from the rest pose, so that WritePose has a full pose to write even when no clip is
  // playing.
  local_.assign(rest.begin(), rest.end());
  model_.resize(rest.size());
  scratch_.resize(rest.size());
  blend_.resize(rest.size());
}

// Needs graph_ and skeleton_ to be set, which Advance checks before calling.
void Animator::RefreshClips() {
  clipsDirty_ = false;
  seenVersion_ = overrides_ ? overrides_->Version() : 0;
  const std::size_t n = graph_->clips.size();
  slots_.resize(n);
  clips_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::shared_ptr<const Clip>& clip = overrides_ ? overrides_->Effective(i) : graph_->clips[i];
    // The slot shares ownership of the clip, which keeps the raw pointer put in clips_ for the
    // player valid until the next refresh.
    slots_[i].clip = clip;
    BindClip(*clip, *skeleton_, slots_[i].binding);
    clips_[i] = clip.get();
  }
}

void Animator::Advance(float seconds) {
  // raising_ holds events only while RaiseEvents is running, so it doubles as the guard against
  // re-entry.
  if (raising_.size() > 0) {
    log::Warn("{}: Advance from an event listener of the same animator is ignored", DebugPath());
    return;
  }
  if (!graph_ || !skeleton_) return;
  // Bind comes before the clip check because it sets clipsDirty_, and RefreshClips needs the new
  // skeleton.
  if (!bound_) Bind();
  if (clipsDirty_ || (overrides_ && overrides_->Version() != seenVersion_)) RefreshClips();
  player_.Advance(seconds, clips_, report_);
  WritePose();
  MoveRoot();
  RaiseEvents();
}

void Animator::WritePose() {
  const std::span<const JointPose> rest = skeleton_->Rest();
  const auto& playing = report_.playing;
  // A single clip is sampled straight into local_, skipping the blend and its weight. With nothing
  // playing, neither branch runs and the last pose is written again.
  if (playing.size() == 1) {
    const Slot& s = slots_[static_cast<std::size_t>(playing[0].clip)];
    SampleClip(*s.clip, s.binding, ClipTime(*s.clip, playing[0].to), rest, local_);
  } else if (!playing.empty()) {
    ClearPose(blend_);
    float total = 0;
    for (const GraphPlayer::Playing& p : playing) {
      const Slot& s = slots_[static_cast<std::size_t>(p.clip)];
      SampleClip(*s.clip, s.binding, ClipTime(*s.clip, p.to), rest, scratch_);
      AddPose(scratch_, p.weight, blend_);
      total += p.weight;
    }
    FinishBlend(blend_, total);
    // The swap avoids a copy; the old pose left in blend_ is wiped by ClearPose at the next blend.
    local_.swap(blend_);
  }
  if (targets_.NeedsModel()) LocalToModel(skeleton_->Parents(), local_, model_);
  targets_.Write(local_, model_);
}

void Animator::MoveRoot() {
  const glm::vec3& delta = report_.rootDelta;
  if (!applyRootMotion || (delta.x == 0 && delta.y == 0 && delta.z == 0)) return;
  Transform& t = GetTransform();
  // Takes the delta from the object's own space to its parent's, scale first: (0, 0, 1) at scale
  // 2, turned 90 degrees about Y, moves it by (2, 0, 0).
  t.SetLocalPosition(t.LocalPosition() + t.LocalRotation() * (t.LocalScale() * delta));
}

void Animator::RaiseEvents() {
  if (report_.events.empty()) return;
  // A listener may change the controller or advance again: raise from a list of our own, and
  // keep the graph whose state names the events carry. The clips stay held by slots_, which are
  // only rebuilt by the next Advance.
  raising_.swap(report_.events);
  const std::shared_ptr<const AnimGraph> graph = graph_;
  for (const GraphPlayer::Fired& f : raising_)
    onEvent.Raise(AnimatorEvent{*this, *f.clip, *f.event, graph->states[static_cast<std::size_t>(f.state)].name});
  // Emptying the list lets Advance run again.
  raising_.clear();
}

// Poses the skeleton from one clip without a graph and leaves player_ untouched. The pose stays in
// local_ until an Advance with a playing clip replaces it.
void Animator::ShowClip(const Clip& clip, float seconds) {
  if (!skeleton_) return;
  if (!bound_) Bind();
  ClipBinding binding;
  BindClip(clip, *skeleton_, binding);
  SampleClip(clip, binding, seconds, skeleton_->Rest(), local_);
  if (targets_.NeedsModel()) LocalToModel(skeleton_->Parents(), local_, model_);
  targets_.Write(local_, model_);
}

}  // namespace engine
