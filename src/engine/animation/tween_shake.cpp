/*
 * Builds the offset paths of shakes and punches, and starts tweens that play them on a scene
 * object's transform. The public functions choose a target and end in MakePath, which creates a
 * record, ties it to the object, has the path filled in and launches it. Both path builders write
 * segments + 1 offsets and leave the first and last at zero, so a path ends where it began.
 */
#include "engine/animation/tween_shake.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/tween_system.h"
#include "engine/core/random.h"
#include "engine/engine.h"

namespace engine {
namespace {

using detail::TweenTarget;

// At least 2, so a path has a point between its ends and the fade below never divides by zero. For
// example, 10 moves a second over 0.25 seconds gives 2.5, rounded to 3.
int Segments(float seconds, int vibrato) {
  return std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * seconds)));
}

// Keeps only the axes that have a strength, so that a flat shake stays flat.
glm::vec3 OnAxes(const glm::vec3& direction, const glm::vec3& strength, const glm::vec3& fallback) {
  // Strength (1, 1, 0) turns direction (0.6, 0, 0.8) into (0.6, 0, 0), then (1, 0, 0) once
  // normalized. When almost nothing is left, the fallback avoids dividing by a length near zero.
  const glm::vec3 d = direction * glm::vec3(glm::notEqual(strength, glm::vec3(0.f)));
  const float length = glm::length(d);
  return length > 1e-3f ? d / length : fallback;
}

void ShakePath(std::vector<glm::vec3>& path, int segments, const glm::vec3& strength,
               float randomness, Random& random) {
  path.assign(static_cast<std::size_t>(segments) + 1, glm::vec3(0.f));
  glm::vec3 direction = OnAxes(random.OnUnitSphere(), strength, glm::vec3(1, 0, 0));
  for (int i = 1; i < segments; ++i) {
    // With 5 segments the four inner points get 1, 0.75, 0.5 and 0.25.
    const float fade = 1.f - static_cast<float>(i - 1) / static_cast<float>(segments - 1);
    // The cross product is an axis at right angles to the direction, so turning about it swings
    // the reversed direction off by the full angle. If the random vector is nearly parallel, there
    // is no usable axis and the move goes straight back.
    const glm::vec3 cross = glm::cross(direction, random.OnUnitSphere());
    const float turn = glm::radians(random.Range(-randomness, randomness));
    const glm::vec3 back = glm::length(cross) > 1e-3f
                               ? glm::angleAxis(turn, glm::normalize(cross)) * -direction
                               : -direction;
    direction = OnAxes(back, strength, -direction);
    path[static_cast<std::size_t>(i)] = direction * strength * fade;
  }
}

void PunchPath(std::vector<glm::vec3>& path, int segments, const glm::vec3& punch,
               float elasticity) {
  path.assign(static_cast<std::size_t>(segments) + 1, glm::vec3(0.f));
  for (int i = 1; i < segments; ++i) {
    const float fade = 1.f - static_cast<float>(i - 1) / static_cast<float>(segments - 1);
    // Odd points go out along the punch, even ones to the other side. With 5 segments and
    // elasticity 0.5 the factors are 1, -0.375, 0.5 and -0.125.
    const float swing = i % 2 ? 1.f : -glm::clamp(elasticity, 0.f, 1.f);
    path[static_cast<std::size_t>(i)] = punch * fade * swing;
  }
}

template <class BuildPath>
TweenHandle MakePath(SceneObject& object, TweenTarget target, float seconds, BuildPath build) {
  TweenSystem& tweens = Engine::Get().Tweens();
  const TweenHandle h = tweens.Create(object, detail::TweenKind::Path, seconds);
  detail::TweenRecord& r = *tweens.Find(h);
  r.subject = &object;
  r.subjectHandle = static_cast<Object&>(object).GetHandle();
  r.target = target;
  // Filled before Launch, which completes a tween of length 0 on the spot and so needs the path.
  build(r.path);
  tweens.Launch(h);
  return h;
}

TweenHandle Shake(SceneObject& object, TweenTarget target, float seconds, const glm::vec3& strength,
                  int vibrato, float randomness) {
  return MakePath(object, target, seconds, [&](std::vector<glm::vec3>& path) {
    ShakePath(path, Segments(seconds, vibrato), strength, randomness, Random::Shared());
  });
}

}  // namespace

TweenHandle ShakePosition(SceneObject& object, float seconds, const glm::vec3& strength,
                          int vibrato, float randomness) {
  return Shake(object, TweenTarget::LocalPosition, seconds, strength, vibrato, randomness);
}

TweenHandle ShakePosition(SceneObject& object, float seconds, float strength, int vibrato,
                          float randomness) {
  return ShakePosition(object, seconds, glm::vec3(strength), vibrato, randomness);
}

TweenHandle ShakeRotation(SceneObject& object, float seconds, const glm::vec3& strengthDegrees,
                          int vibrato, float randomness) {
  // The offsets are Euler degrees here; Evaluate turns each into a quaternion on top of the start
  // rotation.
  return Shake(object, TweenTarget::LocalRotation, seconds, strengthDegrees, vibrato, randomness);
}

TweenHandle ShakeRotation(SceneObject& object, float seconds, float strengthDegrees, int vibrato,
                          float randomness) {
  return ShakeRotation(object, seconds, glm::vec3(strengthDegrees), vibrato, randomness);
}

TweenHandle ShakeScale(SceneObject& object, float seconds, const glm::vec3& strength, int vibrato,
                       float randomness) {
  return Shake(object, TweenTarget::LocalScale, seconds, strength, vibrato, randomness);
}

TweenHandle ShakeScale(SceneObject& object, float seconds, float strength, int vibrato,
                       float randomness) {
  return ShakeScale(object, seconds, glm::vec3(strength), vibrato, randomness);
}

// The punch is added to the scale, not multiplied. From scale 1, a punch of 0.2 with 5 segments
// and elasticity 1 passes through 1.2, 0.85, 1.1 and 0.95, then returns to 1.
TweenHandle PunchScale(SceneObject& object, const glm::vec3& punch, float seconds, int vibrato,
                       float elasticity) {
  return MakePath(object, TweenTarget::LocalScale, seconds, [&](std::vector<glm::vec3>& path) {
    PunchPath(path, Segments(seconds, vibrato), punch, elasticity);
  });
}

}  // namespace engine
