#pragma once
// Tweens of plain values through a getter and a setter, and delayed calls.
//
//   To(*this, [this] { return shown_; }, [this](float v) { ShowCount(v); }, coins, 1.5f);
//   DelayedCall(*this, kHintSeconds, [this] { ShowHint(); }).SetRealTime();
//
// `owner` is the object whose life the tween shares (usually the component making it): the
// getter, the setter and every callback run only while it lives. The getter is read once, when
// the tween starts (after its delay). Values are float, glm::vec2, vec3, vec4, or glm::quat
// (turned the shorter way). Fade, Fill and Colour are the same tween under the names that the
// UI toolkit's alpha, fill amount and colour use. A delayed call is a tween without a value whose
// on-complete is `action`; with 0 seconds it runs at once. Needs a running engine (else throws
// std::logic_error); see tween_handle.h for options and the rule for zero length.

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/animation/tween_handle.h"
#include "engine/animation/tween_value_traits.h"

namespace engine {

namespace detail {
TweenHandle MakeValueTween(Object& owner, ValueType type, ValueGetter get, ValueSetter set,
                           const glm::vec4& end, float seconds);
}  // namespace detail

template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get&>>>
TweenHandle To(Object& owner, Get get, Set set, std::type_identity_t<T> end, float seconds) {
  using Traits = detail::TweenValueTraits<T>;
  return detail::MakeValueTween(
      owner, Traits::kType, [get = std::move(get)]() mutable { return Traits::Pack(get()); },
      [set = std::move(set)](const glm::vec4& v) mutable { set(Traits::Unpack(v)); },
      Traits::Pack(end), seconds);
}

template <class Get, class Set>
TweenHandle Fade(Object& owner, Get get, Set set, float alpha, float seconds) {
  return To<Get, Set, float>(owner, std::move(get), std::move(set), alpha, seconds);
}

template <class Get, class Set>
TweenHandle Fill(Object& owner, Get get, Set set, float amount, float seconds) {
  return To<Get, Set, float>(owner, std::move(get), std::move(set), amount, seconds);
}

template <class Get, class Set>
TweenHandle Colour(Object& owner, Get get, Set set, const glm::vec4& colour, float seconds) {
  return To<Get, Set, glm::vec4>(owner, std::move(get), std::move(set), colour, seconds);
}

TweenHandle DelayedCall(Object& owner, float seconds, std::function<void()> action);

}  // namespace engine
