#pragma once
// The backend with no device: nothing is heard, but a voice "plays" for its clip's length of
// real time (a looping one until stopped), stands still while paused, and voices run out like a
// device's would. Main thread only.
//
// Real time comes from the running engine's clock (so a simulated run repeats exactly), or from
// the system's steady clock when there is no engine; a test may give its own.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class SilentBackend final : public AudioBackend {
 public:
  static constexpr int kVoices = 64;
  using Clock = std::function<double()>;  // seconds, never going back

  explicit SilentBackend(Clock clock = {});

  int Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  void PauseAll(bool paused) override;

 private:
  struct Voice {
    std::uint32_t generation = 0;
    bool busy = false, loop = false;
    double end = 0;  // in backend time
  };
  // The clock less the time spent paused: it stands still while paused.
  double Now() const;
  bool Running(const Voice& v) const { return v.busy && (v.loop || Now() < v.end); }
  const Voice* Find(int voice) const;
  Voice* Find(int voice) { return const_cast<Voice*>(static_cast<const SilentBackend*>(this)->Find(voice)); }

  Clock clock_;
  std::vector<Voice> voices_;
  double pausedAt_ = 0, pausedFor_ = 0;
  bool paused_ = false;
};

}  // namespace engine
