/*
 * Turns a tween's linear progress into eased progress, with one formula per curve. EaseValue
 * settles both ends first, so the formulas only have to hold strictly between 0 and 1. Helpers
 * serve the bounce curves and several power curves; the others are written out in their case.
 */
#include "engine/animation/ease.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr float kBack = 1.70158f;  // about a tenth of overshoot
// InOutBack halves its overshoot along with its range, so the constant is enlarged to make up:
// 2.5949 dips by about 0.2, halved to 0.1.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = glm::two_pi<float>() / 3.f;
constexpr float kElasticInOutPeriod = glm::two_pi<float>() / 4.5f;

// Four pieces of one parabola that meet at 1. n is d squared, so the first ends at 7.5625 * (1 /
// 2.75)^2 = 1; the second falls from there to 0.75 and climbs back to 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  auto arc = [](float u, float top) { return n * u * u + top; };
  if (t < 1.f / d) return arc(t, 0.f);
  if (t < 2.f / d) return arc(t - 1.5f / d, 0.75f);
  if (t < 2.5f / d) return arc(t - 2.25f / d, 0.9375f);
  return arc(t - 2.625f / d, 0.984375f);
}

// t^p, 1 - (1 - t)^p, and the two halves joined.
float InPower(float t, int p) {
  return std::pow(t, static_cast<float>(p));
}
float OutPower(float t, int p) {
  return 1.f - std::pow(1.f - t, static_cast<float>(p));
}
// The halves meet at 0.5. With p = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 -
// 0.25 / 2 = 0.875.
float InOutPower(float t, int p) {
  return t < 0.5f ? std::pow(2.f, static_cast<float>(p - 1)) * InPower(t, p)
                  : 1.f - std::pow(-2.f * t + 2.f, static_cast<float>(p)) / 2.f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  // Needed for exact ends: InExpo's formula alone would give 2^-10, about 0.001, at t = 0.
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  constexpr float pi = glm::pi<float>();
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.f - std::cos(t * pi / 2.f);
    case Ease::OutSine:
      return std::sin(t * pi / 2.f);
    case Ease::InOutSine:
      return -(std::cos(pi * t) - 1.f) / 2.f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.f - (1.f - t) * (1.f - t);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InExpo:
      return std::pow(2.f, 10.f * t - 10.f);
    case Ease::OutExpo:
      return 1.f - std::pow(2.f, -10.f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f
                      : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
    case Ease::InBack:
      // Negative until t = 1.70158 / 2.70158, about 0.63, so a tween first backs away from its end
      // value.
      return (kBack + 1.f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.f;
      return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      const float u = 2.f * t;
      return t < 0.5f
                 ? u * u * ((kBackInOut + 1.f) * u - kBackInOut) / 2.f
                 : ((u - 2.f) * (u - 2.f) * ((kBackInOut + 1.f) * (u - 2.f) + kBackInOut) + 2.f) /
                       2.f;
    }
    case Ease::InElastic:
      // The 10.75 sets the phase: at t = 1 the angle is -0.75 * 2 pi / 3 = -pi / 2, the sine is -1
      // and the result is 1.
      return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * kElasticPeriod);
    case Ease::OutElastic:
      return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * kElasticPeriod) + 1.f;
    case Ease::InOutElastic: {
      // At t = 0.5 this sine is -1, so both branches give 0.5 and the halves join without a jump.
      const float s = std::sin((20.f * t - 11.125f) * kElasticInOutPeriod);
      return t < 0.5f ? -(std::pow(2.f, 20.f * t - 10.f) * s) / 2.f
                      : std::pow(2.f, -20.f * t + 10.f) * s / 2.f + 1.f;
    }
    case Ease::InBounce:
      return 1.f - OutBounce(1.f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f
                      : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
  }
  return t;
}

}  // namespace engine
