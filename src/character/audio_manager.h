#pragma once
// AudioManager: every sound of the game, from a fixed pool of channels: 5 looping music channels
// and 20 one-shot effect channels, made at its first frame under its object. A request takes the
// first idle channel of its pool in creation order and is dropped when all are busy. The volume
// of each pool is the whole-number level kept in the profile. Main thread only.

#include <memory>
#include <vector>

#include "character/audio_clip_type.h"
#include "engine/audio/audio_source.h"
#include "foundation/containers/dictionary_lite.h"
#include "foundation/singletons/singleton.h"

class AudioManager : public Singleton<AudioManager> {
 public:
  using Clips = std::vector<std::shared_ptr<const engine::AudioClip>>;
  static constexpr int kMusicChannels = 5;
  static constexpr int kEffectChannels = 20;

  DictionaryLite<AudioClipType, Clips> audioDict;
  std::vector<engine::Ref<engine::AudioSource>> MusicAudio;
  std::vector<engine::Ref<engine::AudioSource>> EffectAudio;

  engine::Routine OnFirstFrame() override;

  void PlayMusic(AudioClipType type);
  void StopMusic(AudioClipType type);
  // The first clip of the kind, or a random one.
  void PlaySFX(AudioClipType type, bool loop, bool random);
  // The clip at `index`; an index beyond the kind's clips plays nothing.
  void PlaySFX(AudioClipType type, int index, bool loop);
  void StopSFX(AudioClipType type);
  void MusicVolume(int value);
  void SFXVolume(int value);

 private:
  static engine::AudioSource* FirstIdle(const std::vector<engine::Ref<engine::AudioSource>>& pool);
  void Play(engine::AudioSource& channel, std::shared_ptr<const engine::AudioClip> clip, bool loop);
  void StopKind(std::vector<engine::Ref<engine::AudioSource>>& pool, AudioClipType type);
};
