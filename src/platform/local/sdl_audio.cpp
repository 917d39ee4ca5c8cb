// The desktop sound device: SDL audio, mixed by SDL_mixer. Clips are handed to the mixer
// without copying (their samples stay alive in the voice that plays them), except a clip in
// another format than the device's, which is converted once for that voice.
//
// Threads: every call here is on the main thread; the mixer's own thread only reads the chunks,
// and each SDL_mixer call takes the audio lock.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "engine/audio/audio.h"
#include "platform/audio_device.h"

namespace platform {
namespace {

constexpr int kRate = 44100, kChannels = 2, kChunkFrames = 1024;
constexpr int kStopFadeMs = 12;  // a stop fades this fast rather than cut the wave mid-swing

class SdlAudio final : public engine::AudioBackend {
 public:
  SdlAudio() : voices_(kAudioVoices) { Mix_AllocateChannels(kAudioVoices); }
  ~SdlAudio() override {
    Mix_HaltChannel(-1);
    for (Voice& v : voices_) Release(v);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int Play(const std::shared_ptr<const engine::AudioClip>& clip, bool loop, float volume) override {
    if (!clip || clip->samples.empty()) return -1;
    std::vector<std::uint8_t> converted;
    Mix_Chunk* chunk = MakeChunk(*clip, converted);
    if (!chunk) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kAudioVoices) {
      Mix_FreeChunk(chunk);
      return -1;
    }
    Voice& v = voices_[static_cast<std::size_t>(channel)];
    Release(v);  // the channel was free, so its old chunk is no longer read
    v.generation = (v.generation + 1) & 0xffffff;
    v.clip = clip;
    v.chunk = chunk;
    v.converted = std::move(converted);
    Mix_Volume(channel, Level(volume));
    if (paused_) Mix_Pause(channel);
    return static_cast<int>(v.generation) * kAudioVoices + channel;
  }

  void Stop(int voice) override {
    if (Voice* v = Find(voice)) {
      const int channel = voice % kAudioVoices;
      if (paused_) Mix_HaltChannel(channel);
      else Mix_FadeOutChannel(channel, kStopFadeMs);
      ++v->generation;  // the id is spent; the chunk lives until the channel is used again
    }
  }

  void SetVolume(int voice, float volume) override {
    if (Find(voice)) Mix_Volume(voice % kAudioVoices, Level(volume));
  }

  bool IsPlaying(int voice) const override {
    return const_cast<SdlAudio*>(this)->Find(voice) && Mix_Playing(voice % kAudioVoices) != 0;
  }

  void PauseAll(bool paused) override {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
  }

 private:
  struct Voice {
    std::uint32_t generation = 0;
    std::shared_ptr<const engine::AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
    std::vector<std::uint8_t> converted;
  };

  static int Level(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  }

  Voice* Find(int voice) {
    if (voice < 0) return nullptr;
    Voice& v = voices_[static_cast<std::size_t>(voice % kAudioVoices)];
    return v.generation == static_cast<std::uint32_t>(voice / kAudioVoices) ? &v : nullptr;
  }

  static void Release(Voice& v) {
    if (v.chunk) Mix_FreeChunk(v.chunk);  // a quick-loaded chunk does not own its samples
    v.chunk = nullptr;
    v.clip.reset();
    v.converted.clear();
  }

  // A chunk over the clip's samples, or over `converted` when the format differs.
  static Mix_Chunk* MakeChunk(const engine::AudioClip& clip, std::vector<std::uint8_t>& converted) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(const_cast<std::int16_t*>(clip.samples.data()));
    const auto length = static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t));
    if (clip.rate == kRate && clip.channels == kChannels) return Mix_QuickLoad_RAW(bytes, length);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.rate, AUDIO_S16SYS,
                          kChannels, kRate) < 0) {
      engine::log::Warn("sound: cannot convert {}: {}", clip.name, SDL_GetError());
      return nullptr;
    }
    converted.assign(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, cvt.len_mult)), 0);
    std::copy(bytes, bytes + length, converted.begin());
    cvt.buf = converted.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) < 0) {
      engine::log::Warn("sound: cannot convert {}: {}", clip.name, SDL_GetError());
      return nullptr;
    }
    converted.resize(static_cast<std::size_t>(cvt.len_cvt));
    return Mix_QuickLoad_RAW(converted.data(), static_cast<Uint32>(converted.size()));
  }

  std::vector<Voice> voices_;
  bool paused_ = false;
};

}  // namespace

std::unique_ptr<engine::AudioBackend> OpenAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::log::Warn("Sound is off: no audio system ({})", SDL_GetError());
    return nullptr;
  }
  // No format changes allowed: SDL converts to the device, so clips can be handed over as they are.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kChunkFrames, nullptr, 0) != 0) {
    engine::log::Warn("Sound is off: no audio device could be opened ({})", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SdlAudio>();
}

bool StartAudio() {
  auto device = OpenAudioDevice();
  const bool on = device != nullptr;
  engine::Audio::Install(std::move(device));
  return on;
}

}  // namespace platform
