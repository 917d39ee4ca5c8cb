/*
 * Plays sounds on channels that are built once and then reused. A play call looks up the clips of
 * its kind, takes an idle channel from its pool and starts a clip there. Until the first-frame
 * routine has filled the pools, requests find no channel and are dropped without a message.
 * Stopping goes the other way and recognises a kind by the clip a channel holds.
 */
#include "character/audio_manager.h"

#include <algorithm>

#include "character/user_data_service.h"
#include "engine/core/random.h"

namespace {
std::vector<engine::Ref<engine::AudioSource>> MakeChannels(engine::SceneObject& parent, const char* name,
                                                           int count, bool loop, int level) {
  std::vector<engine::Ref<engine::AudioSource>> pool;
  for (int i = 0; i < count; ++i) {
    auto& channel = engine::CreateObject(name, &parent).AddComponent<engine::AudioSource>();
    channel.SetLoop(loop);
    channel.SetVolume(static_cast<float>(level));
    pool.emplace_back(&channel);
  }
  return pool;
}
}  // namespace

engine::Routine AudioManager::OnFirstFrame() {
  // The profile's levels are read only here; later changes reach the channels through MusicVolume
  // and SFXVolume.
  MusicAudio = MakeChannels(Owner(), "Music", kMusicChannels, true, UserDataService::GetMusic());
  EffectAudio = MakeChannels(Owner(), "Sound", kEffectChannels, false, UserDataService::GetSound());
  co_return;
}

engine::AudioSource* AudioManager::FirstIdle(const std::vector<engine::Ref<engine::AudioSource>>& pool) {
  for (const auto& ref : pool)
    if (auto* channel = ref.TryGet(); channel && !channel->IsPlaying()) return channel;
  return nullptr;
}

void AudioManager::Play(engine::AudioSource& channel, std::shared_ptr<const engine::AudioClip> clip, bool loop) {
  channel.SetClip(std::move(clip));
  // Set on every play, because a reused channel would otherwise keep the loop setting of its
  // previous sound.
  channel.SetLoop(loop);
  channel.Play();
}

// Music already playing goes on beside the new piece, since this takes another channel. To replace
// it, call StopMusic for the old kind as well.
void AudioManager::PlayMusic(AudioClipType type) {
  const Clips clips = audioDict.GetValueByKey(type);
  if (clips.empty()) return;
  if (auto* channel = FirstIdle(MusicAudio)) Play(*channel, clips.front(), true);
}

void AudioManager::PlaySFX(AudioClipType type, bool loop, bool random) {
  const Clips clips = audioDict.GetValueByKey(type);
  if (clips.empty()) return;
  auto* channel = FirstIdle(EffectAudio);
  if (!channel) return;
  const std::size_t pick = random ? static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(clips.size()))) : 0;
  Play(*channel, clips[pick], loop);
}

// An int as second argument selects this overload and a bool the other one: PlaySFX(type, 0,
// false) plays the first clip once.
void AudioManager::PlaySFX(AudioClipType type, int index, bool loop) {
  const Clips clips = audioDict.GetValueByKey(type);
  if (clips.empty()) return;
  auto* channel = FirstIdle(EffectAudio);
  if (!channel || index < 0 || index >= static_cast<int>(clips.size())) return;
  Play(*channel, clips[static_cast<std::size_t>(index)], loop);
}

void AudioManager::StopKind(std::vector<engine::Ref<engine::AudioSource>>& pool, AudioClipType type) {
  const Clips clips = audioDict.GetValueByKey(type);
  for (const auto& ref : pool) {
    auto* channel = ref.TryGet();
    if (!channel || !channel->IsPlaying()) continue;
    // Compares clip pointers, so every playing channel with a clip of this kind stops, and a clip
    // listed under two kinds is stopped by either.
    if (std::find(clips.begin(), clips.end(), channel->Clip()) != clips.end()) channel->Stop();
  }
}

void AudioManager::StopMusic(AudioClipType type) { StopKind(MusicAudio, type); }
void AudioManager::StopSFX(AudioClipType type) { StopKind(EffectAudio, type); }

// Idle channels are set too, so the next piece starts at the new level.
void AudioManager::MusicVolume(int value) {
  for (const auto& ref : MusicAudio)
    if (auto* channel = ref.TryGet()) channel->SetVolume(static_cast<float>(value));
}

void AudioManager::SFXVolume(int value) {
  for (const auto& ref : EffectAudio)
    if (auto* channel = ref.TryGet()) channel->SetVolume(static_cast<float>(value));
}
