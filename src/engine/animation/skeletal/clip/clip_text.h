#pragma once
// The clip text format (.clip, one clip a file), parsed into keys and baked into a Clip.
//
//   # a comment runs from '#' to the end of the line
//   clip Walk_A                 optional; the name, else the file's name without extension
//   length 1.0                  seconds; required, before the first key
//   loop                        optional; before the first key
//   key 0                       a key pose at this time; times strictly increase
//     Hips  move 0 -0.02 0  turn 0 6 3       indented: a joint, then "move" and/or "turn"
//     root  0 0 0.4             indented: the figure's position (root motion) at this key
//   event 0.25 FootDown         a named event at this time, anywhere after the length
//
// turn x y z: Euler degrees relative to the joint's rest rotation, applied in the engine's order
// (about z, then x, then y, as QuatFromEuler). move x y z: metres from the rest position. Each
// channel (a joint's turn, a joint's move, the root) has its own keys, the keys that mention it;
// between them it follows the curve of clip_curve.h, periodic for a looping clip's joint
// channels. A joint mentioned nowhere stays at rest. Times lie in [0, length]; in a looping clip
// joint keys and events lie in [0, length), and a key at the length may hold only a root line
// (the position after one pass, so that the figure advances from pass to pass).
//
// Failures throw std::runtime_error reading "<file>:<line>: <reason>" (or "<file>: <reason>" for
// a missing length): an unknown directive, a body line outside a key, a malformed or non-finite
// number, a time out of range or not after the previous key, a joint or channel given twice in
// one key, a header line after the first key, a second name or length. Safe on any thread.

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeletal/clip/clip.h"
#include "engine/animation/skeletal/clip/clip_curve.h"

namespace engine {

inline constexpr float kClipSampleRate = 60;  // frames a second of a baked clip

struct ClipKeys {
  struct Channel {
    std::string joint;
    std::vector<CurveKey> turn, move;  // turn values are Euler degrees
  };
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<Channel> joints;  // in the order first mentioned
  std::vector<CurveKey> root;
  std::vector<ClipEvent> events;  // by time; equal times keep file order
};

ClipKeys ParseClipKeys(std::string_view text, const std::string& file);
Clip BakeClip(const ClipKeys& keys, float rate = kClipSampleRate);
inline Clip ParseClip(std::string_view text, const std::string& file) { return BakeClip(ParseClipKeys(text, file)); }

}  // namespace engine
