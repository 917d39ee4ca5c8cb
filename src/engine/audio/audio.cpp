/*
 * Keeps the sound output's state in one static built at first use, and counts installs so that a
 * source can tell whether its voice id still belongs to the current backend.
 */
#include "engine/audio/audio.h"

#include "engine/audio/silent_backend.h"

namespace engine {
namespace {

struct Registry {
  std::unique_ptr<AudioBackend> installed;
  SilentBackend silent;
  // Starts above the 0 that a new AudioSource holds, so the two differ before its first Play.
  std::uint64_t generation = 1;
  bool paused = false;
};

Registry& State() {
  static Registry registry;
  return registry;
}

}  // namespace

AudioBackend& Audio::Backend() {
  Registry& r = State();
  return r.installed ? *r.installed : static_cast<AudioBackend&>(r.silent);
}

std::unique_ptr<AudioBackend> Audio::Install(std::unique_ptr<AudioBackend> backend) {
  Registry& r = State();
  std::unique_ptr<AudioBackend> old = std::move(r.installed);
  r.installed = std::move(backend);
  ++r.generation;
  if (r.paused) Backend().PauseAll(true);
  return old;
}

std::uint64_t Audio::Generation() { return State().generation; }

void Audio::SetPaused(bool paused) {
  Registry& r = State();
  if (r.paused == paused) return;
  r.paused = paused;
  Backend().PauseAll(paused);
}

bool Audio::Paused() { return State().paused; }

}  // namespace engine
