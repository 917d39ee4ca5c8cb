/*
 * Simulates playback by comparing times: Play stores when the clip would end, and a voice runs
 * while backend time is short of that. Nothing has to tick, as the next Play reuses a slot whose
 * clip has run out. An old id stops matching once its slot is reused.
 */
#include "engine/audio/silent_backend.h"

#include <chrono>

#include "engine/engine.h"

namespace engine {
namespace {
double ClockSeconds() {
  if (Engine* engine = Engine::TryGet()) return engine->GetClock().RealTime();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SilentBackend::SilentBackend(Clock clock) : clock_(clock ? std::move(clock) : Clock(ClockSeconds)), voices_(kVoices) {}

// Paused at 10 and resumed at 14, pausedFor_ is 4, so a clock of 15 reads as 11.
double SilentBackend::Now() const { return (paused_ ? pausedAt_ : clock_()) - pausedFor_; }

const SilentBackend::Voice* SilentBackend::Find(int voice) const {
  if (voice < 0) return nullptr;
  const Voice& v = voices_[static_cast<std::size_t>(voice % kVoices)];
  return v.generation == static_cast<std::uint32_t>(voice / kVoices) ? &v : nullptr;
}

int SilentBackend::Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float) {
  if (!clip) return -1;
  for (int slot = 0; slot < kVoices; ++slot) {
    Voice& v = voices_[static_cast<std::size_t>(slot)];
    if (Running(v)) continue;
    // Generations stay below 2^24 so that the id fits an int.
    v.generation = (v.generation + 1) & 0xffffff;
    if (v.generation == 0) v.generation = 1;
    v.busy = true;
    v.loop = loop;
    v.end = Now() + clip->Seconds();
    // Generation 3 in slot 5 gives 3 * 64 + 5 = 197; Find recovers the slot as 197 % 64 and the
    // generation as 197 / 64.
    return static_cast<int>(v.generation) * kVoices + slot;
  }
  return -1;
}

void SilentBackend::Stop(int voice) {
  if (Voice* v = Find(voice)) v->busy = false;
}

void SilentBackend::SetVolume(int, float) {}

bool SilentBackend::IsPlaying(int voice) const {
  const Voice* v = Find(voice);
  return v && Running(*v);
}

void SilentBackend::PauseAll(bool paused) {
  if (paused == paused_) return;
  if (paused) pausedAt_ = clock_();
  else pausedFor_ += clock_() - pausedAt_;
  paused_ = paused;
}

}  // namespace engine
