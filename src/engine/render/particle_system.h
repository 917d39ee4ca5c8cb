#pragma once
// ParticleSystem: a small CPU particle system. Each frame (game time) it emits `rate` particles a
// second plus any Burst(), moves each by its velocity and `gravity`, and drops it at the end of its
// lifetime. Size and colour go from start to end over a particle's life. Particles live in world
// space from the object's position, and are drawn as camera-facing squares of `texture` (a soft
// round one when empty), blended additively or by straight alpha. The sequence repeats exactly
// for the same seed.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  struct Particle {
    glm::vec3 position, velocity;
    float age, lifetime;
  };

  float rate = 10;                     // a second
  float lifetime = 1.5f;               // seconds, each particle +- lifetimeSpread
  float lifetimeSpread = 0.3f;
  glm::vec3 velocity{0, 1, 0};
  float velocitySpread = 0.5f;         // a random vector of up to this length is added
  glm::vec3 gravity{0, -1, 0};
  float startSize = 0.08f, endSize = 0.02f;
  glm::vec4 startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
  std::shared_ptr<Texture> texture;
  bool additive = true;
  bool emitting = true;
  std::size_t maxParticles = 500;

  void Burst(int count);
  void Clear() { particles_.clear(); }
  // Advances by `seconds`; OnFrame does it with the frame's game time.
  void Simulate(float seconds);
  const std::vector<Particle>& Particles() const { return particles_; }

  void OnCreated() override;
  void OnFrame() override;

 private:
  void Emit();

  std::vector<Particle> particles_;
  float pending_ = 0;  // fraction of a particle owed
  Random random_;
};

}  // namespace engine
