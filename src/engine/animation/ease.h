#pragma once
// Easing curves: they map the linear progress of a tween, t in [0, 1], to its eased progress.
// Every curve gives exactly 0 for t <= 0 and exactly 1 for t >= 1, so a tween lands on its end
// value; Back and Elastic overshoot in between. A tween eases with OutQuad unless told otherwise.

#include <cstdint>

namespace engine {

// clang-format off
enum class Ease : std::uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float EaseValue(Ease ease, float t);

}  // namespace engine
