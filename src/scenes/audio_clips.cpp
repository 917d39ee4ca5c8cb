/*
 * Turns the sound table into AudioManager's lists in two passes over the same keys.
 * PreloadAudioClips() queues the clips, and FillAudioManager() fetches them from the same Preload,
 * so it must run after that load has finished.
 */
#include "scenes/audio_clips.h"

#include <stdexcept>

#include "character/audio_manager.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "scenes/preload.h"

namespace scenes {
namespace {

const AudioClips& Table() {
  const auto* table = engine::Engine::Get().Assets().LoadData<AudioClips>("AudioClips");
  if (!table) throw std::runtime_error("the sound table tables/AudioClips.json could not be read");
  return *table;
}

AudioClipType KindNamed(const std::string& name) {
  for (int i = 0; i < kAudioClipTypeCount; ++i)
    if (name == kAudioClipTypeNames[i]) return static_cast<AudioClipType>(i);
  throw std::runtime_error("tables/AudioClips.json names an unknown sound kind \"" + name + "\"");
}

}  // namespace

void PreloadAudioClips(Preload& preload) {
  for (const auto& [kind, keys] : Table().clips) {
    // Called only for its throw: a misspelt kind stops the load here, before its clips are queued,
    // instead of later when the manager is filled.
    KindNamed(kind);
    for (const std::string& key : keys) preload.Add<engine::AudioClip>(key);
  }
}

void FillAudioManager(AudioManager& manager, const Preload& preload) {
  for (const auto& [kind, keys] : Table().clips) {
    AudioManager::Clips clips;
    for (const std::string& key : keys) clips.push_back(preload.Get<engine::AudioClip>(key));
    manager.audioDict.SetValueByKey(KindNamed(kind), std::move(clips), true);
  }
}

}  // namespace scenes
