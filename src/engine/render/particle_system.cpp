/*
 * Ages, moves and drops particles on the CPU, then emits new ones. Simulate moves first and emits
 * last, so a new particle starts at the object's position with age 0, and slots freed this step
 * can be reused at once.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

void ParticleSystem::OnCreated() { random_.Seed(Random::Shared().Next()); }

void ParticleSystem::OnFrame() { Simulate(Time().Delta()); }

void ParticleSystem::Burst(int count) {
  for (int i = 0; i < count; ++i) Emit();
}

void ParticleSystem::Emit() {
  if (particles_.size() >= maxParticles) return;
  Particle p;
  p.position = GetTransform().Position();
  p.velocity = velocity + random_.OnUnitSphere() * (velocitySpread * random_.Value());
  p.age = 0;
  // The floor keeps a spread larger than the lifetime from giving a zero or negative life.
  p.lifetime = std::max(0.01f, lifetime + random_.Range(-lifetimeSpread, lifetimeSpread));
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  for (auto& p : particles_) {
    p.age += seconds;
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting) return;
  // Carries the fraction over: rate 10 for 0.25 s owes 2.5, emits 2 and keeps 0.5. The debt is
  // paid down even when Emit finds the system full, so no backlog builds up.
  pending_ += rate * seconds;
  for (; pending_ >= 1; pending_ -= 1) Emit();
}

}  // namespace engine
