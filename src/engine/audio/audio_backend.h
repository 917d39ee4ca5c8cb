#pragma once
// The sound output that the engine's audio sources play through. The platform installs one that
// reaches a sound device; without one (or without a device) the game runs silent. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: 16-bit signed samples, interleaved, at `rate` samples a second per channel.
struct AudioClip {
  std::string name;
  int rate = 44100;
  int channels = 2;
  std::vector<std::int16_t> samples;
  double Seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0; }
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // A voice plays one clip at a time. Returns a voice id, or -1 when none is free.
  virtual int Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  // Everything stands still and silent while paused (a full-screen ad, a minimised window).
  virtual void PauseAll(bool paused) = 0;
};

}  // namespace engine
