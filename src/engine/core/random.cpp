/*
 * Turns a 64-bit seed into four words of state and derives every number, angle and point from
 * Next. Each draw advances that state, so the order and number of calls decide what later calls
 * return.
 */
#include "engine/core/random.h"

#include <cmath>

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// k must be 1 to 63, since a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
  // SplitMix advances the local seed on each call, so the four words differ and cannot all be
  // zero, a state Next would never leave.
  for (auto& s : s_) s = SplitMix(seed);
}

// xoshiro256**
std::uint64_t Random::Next() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int Random::Range(int min, int maxExclusive) {
  // An empty range draws nothing and leaves the sequence where it was.
  if (maxExclusive <= min) return min;
  // Widened first, so a span from INT_MIN to INT_MAX does not overflow. Range(-2, 3) has span 5
  // and yields -2 to 2.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

// A float holds 24 bits exactly, so the largest result is 16777215/16777216, still below 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

glm::vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.f, 6.2831853f);
  // The root spreads points evenly by area: a quarter of the draws fall within radius 0.5, which
  // holds a quarter of the disc.
  const float radius = std::sqrt(Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec3 Random::OnUnitSphere() {
  // Equal bands of height on a sphere have equal area, so a uniform z gives even cover; z = 0.6
  // leaves a ring of radius 0.8.
  const float z = Range(-1.f, 1.f);
  const float angle = Range(0.f, 6.2831853f);
  const float r = std::sqrt(1.f - z * z);
  return {r * std::cos(angle), r * std::sin(angle), z};
}

Random& Random::Shared() {
  static Random shared(1);
  return shared;
}

}  // namespace engine
