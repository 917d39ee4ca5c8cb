// Baking: each channel's curve sampled at uniform times, turns converted to rotations.
#include <cmath>

#include "engine/animation/skeletal/clip/clip_text.h"
#include "engine/scene/transform.h"

namespace engine {

Clip BakeClip(const ClipKeys& keys, float rate) {
  Clip clip;
  clip.name = keys.name;
  clip.length = keys.length;
  clip.loop = keys.loop;
  clip.frames = std::max(2, static_cast<int>(std::ceil(keys.length * rate - 1e-4f)) + 1);
  clip.events = keys.events;
  const auto frames = static_cast<std::size_t>(clip.frames);
  const float step = keys.length / static_cast<float>(clip.frames - 1);
  std::vector<const ClipKeys::Channel*> turning, moving;
  for (const auto& c : keys.joints) {
    if (!c.turn.empty()) turning.push_back(&c), clip.turnJoints.push_back(c.joint);
    if (!c.move.empty()) moving.push_back(&c), clip.moveJoints.push_back(c.joint);
  }
  clip.turns.resize(frames * turning.size());
  clip.moves.resize(frames * moving.size());
  if (!keys.root.empty()) clip.root.resize(frames);
  for (std::size_t f = 0; f < frames; ++f) {
    // The last frame is exactly the length, so that a one-shot clip ends on its last key.
    const float t = f + 1 == frames ? keys.length : step * static_cast<float>(f);
    for (std::size_t c = 0; c < turning.size(); ++c) {
      glm::quat q = QuatFromEuler(EvaluateCurve(turning[c]->turn, t, keys.length, keys.loop));
      // Neighbouring frames on one hemisphere, so that sampling can blend them without a test.
      if (f > 0 && glm::dot(q, clip.turns[(f - 1) * turning.size() + c]) < 0) q = -q;
      clip.turns[f * turning.size() + c] = q;
    }
    for (std::size_t c = 0; c < moving.size(); ++c)
      clip.moves[f * moving.size() + c] = EvaluateCurve(moving[c]->move, t, keys.length, keys.loop);
    if (!keys.root.empty()) clip.root[f] = EvaluateCurve(keys.root, t, keys.length, false);
  }
  return clip;
}

}  // namespace engine
