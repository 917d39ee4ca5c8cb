// What a tween reads and writes: start and end values, easing between them, targets.
#include <cmath>

#include <glm/ext/quaternion_exponential.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/tween_system.h"
#include "engine/animation/tween_value_traits.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using detail::TweenKind;
using detail::TweenTarget;
using detail::ValueType;

bool IsRotation(TweenTarget t) {
  return t == TweenTarget::Rotation || t == TweenTarget::LocalRotation;
}

// Each angle's difference brought into [-180, 180], so an absolute turn takes the shorter way.
glm::vec3 ShorterTurn(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 d = to - from;
  // From 350 to 10 the difference is -340, which becomes 20, so the turn ends at 370, the same
  // angle as 10.
  return from + (d - 360.f * glm::round(d / 360.f));
}

// from + (to - from) * (loop + eased), landing on `to` exactly at the end of the first loop.
glm::vec4 Mix(const glm::vec4& from, const glm::vec4& to, std::int64_t loop, float eased) {
  // The two ends are returned as stored, free of rounding from the sum below. Later loops build on
  // the first: from 0 to 10, loop 2 at 0.5 gives 25.
  if (loop == 0 && eased == 1.f) return to;
  if (loop == 0 && eased == 0.f) return from;
  return from + (to - from) * (static_cast<float>(loop) + eased);
}

// The path must not be empty, or size() - 1 wraps. With 5 segments, 0.5 gives x = 2.5, halfway
// between points 2 and 3.
glm::vec3 PathOffset(const std::vector<glm::vec3>& path, float eased) {
  const std::size_t segments = path.size() - 1;
  // Clamped because an ease that overshoots would index outside the path.
  const float x = glm::clamp(eased, 0.f, 1.f) * static_cast<float>(segments);
  if (x >= static_cast<float>(segments)) return path.back();
  const auto i = static_cast<std::size_t>(x);
  const float f = x - static_cast<float>(i);
  return path[i] + (path[i + 1] - path[i]) * f;
}

glm::vec4 Evaluate(const detail::TweenRecord& r, std::int64_t loop, float eased) {
  if (r.kind == TweenKind::Path) {
    const glm::vec3 offset = PathOffset(r.path, eased);
    if (IsRotation(r.target))
      return detail::PackQuat(detail::UnpackQuat(r.from) * QuatFromEuler(offset));
    return r.from + glm::vec4(offset, 0.f);
  }
  // For other loop types k stays 0, so each loop covers the same range.
  const std::int64_t k = r.loopType == LoopType::Incremental ? loop : 0;
  if (r.type == ValueType::Euler)
    return detail::PackQuat(QuatFromEuler(glm::vec3(Mix(r.from, r.to, k, eased))));
  if (r.type != ValueType::Quat) return Mix(r.from, r.to, k, eased);
  glm::quat a = detail::UnpackQuat(r.from), b = detail::UnpackQuat(r.to);
  if (k > 0) {  // each loop turns on by the same turn
    // With a turn of 90 degrees and k = 2, a moves on by 180 and b lies 90 beyond it.
    const glm::quat step = glm::inverse(a) * b;
    a = a * glm::pow(step, static_cast<float>(k));
    b = a * step;
  }
  if (eased == 1.f) return detail::PackQuat(b);
  if (eased == 0.f) return detail::PackQuat(a);
  return detail::PackQuat(glm::slerp(a, b, eased));
}

}  // namespace

// Fetches the target's current value. False means the owner or subject is gone, the getter threw,
// or the tween ended during the call, so the caller must stop.
bool TweenSystem::Read(std::uint32_t index, glm::vec4& out) {
  Record& r = pool_[index];
  // Checked before the raw subject pointer is used below.
  if (!OwnerAlive(r)) {
    Drop(index, Ending::Silent);
    return false;
  }
  if (r.target == TweenTarget::Custom) {
    auto read = [&r, &out] { out = r.get(); };
    return Guard(index, read) && IsLive(index, r.generation);
  }
  const Transform& t = static_cast<SceneObject*>(r.subject)->GetTransform();
  switch (r.target) {
    case TweenTarget::Position:
      out = glm::vec4(t.Position(), 0.f);
      break;
    case TweenTarget::LocalPosition:
      out = glm::vec4(t.LocalPosition(), 0.f);
      break;
    case TweenTarget::Rotation:
      out = detail::PackQuat(t.Rotation());
      break;
    case TweenTarget::LocalRotation:
      out = detail::PackQuat(t.LocalRotation());
      break;
    // LocalScale, the one target left, since Custom has returned above.
    default:
      out = glm::vec4(t.LocalScale(), 0.f);
      break;
  }
  return true;
}

bool TweenSystem::Write(std::uint32_t index, const glm::vec4& v) {
  Record& r = pool_[index];
  if (!OwnerAlive(r)) {
    Drop(index, Ending::Silent);
    return false;
  }
  if (r.target == TweenTarget::Custom) {
    auto write = [&r, &v] { r.set(v); };
    return Guard(index, write);
  }
  Transform& t = static_cast<SceneObject*>(r.subject)->GetTransform();
  switch (r.target) {
    case TweenTarget::Position:
      t.SetPosition(glm::vec3(v));
      break;
    case TweenTarget::LocalPosition:
      t.SetLocalPosition(glm::vec3(v));
      break;
    case TweenTarget::Rotation:
      t.SetRotation(detail::UnpackQuat(v));
      break;
    case TweenTarget::LocalRotation:
      t.SetLocalRotation(detail::UnpackQuat(v));
      break;
    default:
      t.SetLocalScale(glm::vec3(v));
      break;
  }
  return true;
}

bool TweenSystem::ApplyAt(std::uint32_t index, std::int64_t loop, double fraction) {
  const Record& r = pool_[index];
  // Odd Yoyo loops mirror the fraction before easing, so the curve itself plays in reverse: 0.25
  // into loop 1 is eased as 0.75.
  const bool backwards = r.loopType == LoopType::Yoyo && (loop & 1);
  const float eased = EaseValue(r.ease, static_cast<float>(backwards ? 1.0 - fraction : fraction));
  return Write(index, Evaluate(r, loop, eased));
}

// Fixes the start and end values once; later calls return early and keep them. Calls and sequences
// have no value to read.
bool TweenSystem::Resolve(std::uint32_t index) {
  Record& r = pool_[index];
  if (r.resolved || r.kind == TweenKind::Call || r.kind == TweenKind::Sequence) return true;
  glm::vec4 current;
  if (!Read(index, current)) return false;
  r.resolved = true;
  r.from = current;
  if (r.kind == TweenKind::Path) {
    r.to = current;
  } else if (r.type == ValueType::Euler) {
    const glm::vec3 a = EulerFromQuat(detail::UnpackQuat(current)), e(r.endInput);
    r.from = glm::vec4(a, 0.f);
    // From 30 degrees, a relative 720 ends at 750 and keeps both spins, while an absolute end
    // takes the shorter way.
    r.to = glm::vec4(r.relative ? a + e : ShorterTurn(a, e), 0.f);
  } else if (r.type == ValueType::Quat) {
    const glm::quat e = detail::UnpackQuat(r.endInput);
    r.to = r.relative ? detail::PackQuat(detail::UnpackQuat(current) * e) : r.endInput;
  } else {
    r.to = r.relative ? current + r.endInput : r.endInput;
  }
  return true;
}

// Turns the tween round: the given value becomes the start and the current one the end. With scale
// 1 and input 0 it runs from 0 to 1. A tween that has ended or started, or that is not a Value, is
// left alone.
void TweenSystem::ApplyFrom(TweenHandle h, bool relative) {
  Record* r = Find(h);
  if (!r || r->started || r->kind != TweenKind::Value) return;
  glm::vec4 current;
  if (!Read(h.index, current)) return;
  // Stops Resolve from later replacing this swapped pair.
  r->resolved = true;
  if (r->type == ValueType::Euler) {
    const glm::vec3 a = EulerFromQuat(detail::UnpackQuat(current)), e(r->endInput);
    const glm::vec3 start = relative ? a + e : e;
    r->from = glm::vec4(start, 0.f);
    // A relative start keeps its whole turns: at 30 degrees with input 720 it runs from 750 back
    // to 30.
    r->to = glm::vec4(relative ? a : ShorterTurn(start, a), 0.f);
  } else if (r->type == ValueType::Quat) {
    r->from = relative
                  ? detail::PackQuat(detail::UnpackQuat(current) * detail::UnpackQuat(r->endInput))
                  : r->endInput;
    r->to = current;
  } else {
    r->from = relative ? current + r->endInput : r->endInput;
    r->to = current;
  }
  // Writes the start value now, so the object does not stay at its end value until the tween first
  // advances.
  ApplyAt(h.index, 0, 0.0);
}

}  // namespace engine
