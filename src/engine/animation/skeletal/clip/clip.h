#pragma once
// Clip: one animation, baked for fast sampling: every channel sampled at the same uniform times
// over [0, length] (both ends included), frame-major, so that sampling a time reads two
// neighbouring frames of every channel. Clips are immutable once baked and shared by every rig
// and animator that plays them; a clip knows joint names, not any skeleton (clip_sample.h binds
// it to one).
//
// Channels hold what the clip file says relative to rest: a turn is a rotation applied after the
// joint's rest rotation (in the joint's own rest axes), a move an offset added to its rest
// position (in its parent's axes, metres). A joint with no channel stays at rest. The root
// channel, when the clip has one, is the figure's position in the rig's frame over time: the
// animator moves the figure by its change when root motion is on, and ignores it otherwise, so
// with root motion off the clip plays in place.
//
// The text format and its errors are described in clip_text.h.

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct ClipEvent {
  float time = 0;  // seconds into the clip
  std::string name;
};

struct Clip {
  std::string name;
  float length = 1;  // seconds, > 0
  bool loop = false;
  int frames = 2;    // samples per channel, >= 2, at times length * i / (frames - 1)
  std::vector<std::string> turnJoints, moveJoints;  // the channels, by joint name
  std::vector<glm::quat> turns;  // frames x turnJoints; consecutive frames on one hemisphere
  std::vector<glm::vec3> moves;  // frames x moveJoints
  std::vector<glm::vec3> root;   // frames, or empty: no root motion
  std::vector<ClipEvent> events; // by time

  bool HasRootMotion() const { return !root.empty(); }
};

}  // namespace engine
