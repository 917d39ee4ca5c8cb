#pragma once
// Sampling a baked clip into a pose, its root channel, and the events a span of play passes.
//
// A clip is bound to a skeleton once (BindClip: each channel's joint, by name; a channel whose
// joint the skeleton lacks is skipped), and sampled with that binding as often as needed: no
// call here allocates, except BindClip when its output must grow.
//
// Times: SampleClip and RootAt take clip seconds, clamped to [0, length]. The span functions take
// "play" seconds, which run on past the length: for a looping clip the play time t means pass
// floor(t / length) at clip time t mod length; a one-shot clip holds its end past the length.
// A looping clip's root moves on by one pass's change (its end minus its start) every pass.

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/animation/skeletal/clip/clip.h"
#include "engine/animation/skeletal/pose/joint_pose.h"

namespace engine {

class Skeleton;

struct ClipBinding {
  std::vector<std::int16_t> turn, move;  // the joint of each channel, -1 when not in the skeleton
};

void BindClip(const Clip& clip, const Skeleton& skeleton, ClipBinding& out);

// The clip time of a play time.
float ClipTime(const Clip& clip, double playSeconds);

// out = rest, then each bound channel: rotation = rest rotation * turn, position = rest + move.
void SampleClip(const Clip& clip, const ClipBinding& binding, float seconds,
                std::span<const JointPose> rest, std::span<JointPose> out);

glm::vec3 RootAt(const Clip& clip, float seconds);  // zero without a root channel
// How far the root moves from play time `from` to `to` (to >= from).
glm::vec3 RootDelta(const Clip& clip, double from, double to);

// Calls fn(event) for each event that play passes from `from` (excluded, unless `includeFrom`)
// to `to` (included), in play order: a loop's events once per pass.
template <class F>
void ForEachEventPassed(const Clip& clip, double from, double to, bool includeFrom, F&& fn) {
  if (clip.events.empty() || to < from) return;
  const double length = clip.length;
  const auto passes = [&](double start) {
    for (const ClipEvent& e : clip.events) {
      const double at = start + e.time;
      if ((at > from || (includeFrom && at == from)) && at <= to) fn(e);
    }
  };
  if (!clip.loop) return passes(0);
  for (double pass = std::floor(from / length), last = std::floor(to / length); pass <= last; ++pass)
    passes(pass * length);
}

}  // namespace engine
