#pragma once
// The seeded random source. The engine holds one (`engine::Random::Shared()`), seeded at start,
// so that a run with the same seed and input repeats exactly; code that wants a sequence of
// its own makes another from a seed. Main thread only for the shared one.

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);

  std::uint64_t Next();
  // A whole number in [min, max); min when max <= min.
  int Range(int min, int maxExclusive);
  // A real number in [min, max).
  float Range(float min, float max);
  // A real number in [0, 1).
  float Value();
  glm::vec2 InsideUnitCircle();
  glm::vec3 OnUnitSphere();

  static Random& Shared();

 private:
  std::uint64_t s_[4];
};

}  // namespace engine
