/*
 * Turns a clip's baked frames into a pose or a root position at a given time. BindClip resolves
 * channel names to joint indexes ahead of sampling, and SampleClip uses them to write the clip's
 * joints over a copy of the rest pose. ClipTime maps unbounded play time into the clip, as
 * RootDelta does for both ends of its span.
 */
#include "engine/animation/skeletal/clip/clip_sample.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/skeletal/pose/skeleton.h"

namespace engine {
namespace {

struct Frame {
  std::size_t index;  // the frame before; index + 1 is the one after
  float blend;        // from the one to the other
};

Frame FrameAt(const Clip& clip, float seconds) {
  // A 1 second clip of 31 frames at 0.25 gives x = 7.5: index 7, blend 0.5. At the end x = 30, and
  // the cap gives index 29 with blend 1, so index + 1 stays in range.
  const float x = std::clamp(seconds / clip.length, 0.f, 1.f) * static_cast<float>(clip.frames - 1);
  const auto i = std::min(static_cast<std::size_t>(x), static_cast<std::size_t>(clip.frames - 2));
  return {i, x - static_cast<float>(i)};
}

}  // namespace

void BindClip(const Clip& clip, const Skeleton& skeleton, ClipBinding& out) {
  out.turn.resize(clip.turnJoints.size());
  out.move.resize(clip.moveJoints.size());
  for (std::size_t i = 0; i < clip.turnJoints.size(); ++i)
    out.turn[i] = static_cast<std::int16_t>(skeleton.Find(clip.turnJoints[i]));
  for (std::size_t i = 0; i < clip.moveJoints.size(); ++i)
    out.move[i] = static_cast<std::int16_t>(skeleton.Find(clip.moveJoints[i]));
}

float ClipTime(const Clip& clip, double playSeconds) {
  if (!clip.loop) return static_cast<float>(std::clamp(playSeconds, 0.0, static_cast<double>(clip.length)));
  const double length = clip.length;
  // fmod keeps the sign of the play time, hence the shift below: with length 2, a time of 5 gives
  // 1, and -0.5 gives 1.5.
  double t = std::fmod(playSeconds, length);
  if (t < 0) t += length;
  return static_cast<float>(t);
}

void SampleClip(const Clip& clip, const ClipBinding& binding, float seconds,
                std::span<const JointPose> rest, std::span<JointPose> out) {
  // Joints without a channel keep these values. `out` must be a separate buffer, at least as long
  // as `rest`.
  std::copy(rest.begin(), rest.end(), out.begin());
  const Frame f = FrameAt(clip, seconds);
  const float a = f.blend, b = 1 - f.blend;
  // These sizes are also the stride from frame to frame, so the binding must come from this same
  // clip.
  const std::size_t turns = binding.turn.size(), moves = binding.move.size();
  const glm::quat* q0 = clip.turns.data() + f.index * turns;
  const glm::quat* q1 = q0 + turns;
  for (std::size_t c = 0; c < turns; ++c) {
    const int j = binding.turn[c];
    if (j < 0) continue;
    // nlerp: neighbouring frames share a hemisphere (clip.h), so no sign test is needed.
    glm::quat q(b * q0[c].w + a * q1[c].w, b * q0[c].x + a * q1[c].x, b * q0[c].y + a * q1[c].y,
                b * q0[c].z + a * q1[c].z);
    q *= 1.f / std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    out[static_cast<std::size_t>(j)].rotation = rest[static_cast<std::size_t>(j)].rotation * q;
  }
  const glm::vec3* m0 = clip.moves.data() + f.index * moves;
  const glm::vec3* m1 = m0 + moves;
  for (std::size_t c = 0; c < moves; ++c) {
    const int j = binding.move[c];
    if (j < 0) continue;
    out[static_cast<std::size_t>(j)].position = rest[static_cast<std::size_t>(j)].position + b * m0[c] + a * m1[c];
  }
}

glm::vec3 RootAt(const Clip& clip, float seconds) {
  if (clip.root.empty()) return glm::vec3(0);
  const Frame f = FrameAt(clip, seconds);
  return glm::mix(clip.root[f.index], clip.root[f.index + 1], f.blend);
}

glm::vec3 RootDelta(const Clip& clip, double from, double to) {
  if (clip.root.empty()) return glm::vec3(0);
  if (!clip.loop) return RootAt(clip, ClipTime(clip, to)) - RootAt(clip, ClipTime(clip, from));
  const double length = clip.length;
  const glm::vec3 perPass = clip.root.back() - clip.root.front();
  // Counts the loop ends crossed, negative when playing backwards. With length 2 and an even 3
  // metres per pass, 1.5 to 2.5 crosses one: 3 + 0.75 - 2.25 = 1.5 metres.
  const double passes = std::floor(to / length) - std::floor(from / length);
  return static_cast<float>(passes) * perPass + RootAt(clip, ClipTime(clip, to)) - RootAt(clip, ClipTime(clip, from));
}

}  // namespace engine
