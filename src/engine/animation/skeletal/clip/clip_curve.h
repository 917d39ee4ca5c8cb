#pragma once
// The curve through a channel's keys: a cubic Hermite spline whose tangents are Catmull-Rom's
// (at each key, the slope from the key before to the key after, over their time apart). It
// passes through every key and its first derivative is continuous (C1).
//
// Periodic (a looping clip's joint channels): time wraps at `length`, and the keys before the
// first and after the last are the last and first, one length away, so the curve is C1 through
// the loop too. Keys lie in [0, length).
// Not periodic (a one-shot clip, and every root channel): the end keys' tangents are the slopes
// to their neighbours, and before the first key and after the last the curve holds the end value.
// One key is a constant. Keys are ordered by strictly increasing time; none is empty.

#include <span>

#include <glm/vec3.hpp>

namespace engine {

struct CurveKey {
  float time = 0;
  glm::vec3 value{0};
};

glm::vec3 EvaluateCurve(std::span<const CurveKey> keys, float time, float length, bool periodic);

}  // namespace engine
