#include "engine/animation/skeletal/clip/clip_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Key i seen from anywhere on the time line: periodic keys repeat every length.
CurveKey At(std::span<const CurveKey> keys, int i, float length) {
  const int n = static_cast<int>(keys.size());
  const int wraps = i < 0 ? -((n - 1 - i) / n) : i / n;
  CurveKey k = keys[static_cast<std::size_t>(i - wraps * n)];
  k.time += static_cast<float>(wraps) * length;
  return k;
}

glm::vec3 Tangent(std::span<const CurveKey> keys, int i, float length, bool periodic) {
  const int n = static_cast<int>(keys.size());
  int before = i - 1, after = i + 1;
  if (!periodic) {
    before = std::max(before, 0);
    after = std::min(after, n - 1);
  }
  const CurveKey a = At(keys, before, length), b = At(keys, after, length);
  return (b.value - a.value) / (b.time - a.time);
}

}  // namespace

glm::vec3 EvaluateCurve(std::span<const CurveKey> keys, float time, float length, bool periodic) {
  const int n = static_cast<int>(keys.size());
  if (n == 1) return keys[0].value;
  if (periodic) {
    time = std::fmod(time, length);
    if (time < 0) time += length;
    if (time < keys[0].time) time += length;  // on the wrapping segment, past the last key
  } else {
    if (time <= keys[0].time) return keys[0].value;
    if (time >= keys[static_cast<std::size_t>(n - 1)].time) return keys[static_cast<std::size_t>(n - 1)].value;
  }
  // The segment [i, i + 1] that holds `time`; for a periodic curve i may be the last key.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const CurveKey& k) { return t < k.time; });
  const int i = static_cast<int>(next - keys.begin()) - 1;
  const CurveKey k0 = At(keys, i, length), k1 = At(keys, i + 1, length);
  const glm::vec3 m0 = Tangent(keys, i, length, periodic);
  const glm::vec3 m1 = Tangent(keys, (i + 1) % n, length, periodic);
  const float h = k1.time - k0.time;
  const float s = (time - k0.time) / h, s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * h * m0 + (-2 * s3 + 3 * s2) * k1.value +
         (s3 - s2) * h * m1;
}

}  // namespace engine
