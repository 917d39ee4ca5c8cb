/*
 * Ties a component to at most one backend voice at a time. Play stops the old voice and stores the
 * new id with the current generation; later calls go through HoldsVoice, which rejects the id once
 * another backend has been installed. Disabling, destroying and changing the clip end in Stop.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Setting the same clip again leaves a playing voice alone.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (HoldsVoice()) Audio::Backend().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    log::Warn("{}: cannot play while inactive or disabled", DebugPath());
    return;
  }
  if (!clip_) {
    log::Warn("{}: has no clip to play", DebugPath());
    return;
  }
  Stop();
  // A resume that reached no source (they were all gone) must not leave new sounds stilled.
  if (Engine* engine = Engine::TryGet()) Audio::SetPaused(engine->Paused());
  voice_ = Audio::Backend().Play(clip_, loop_, volume_);
  generation_ = Audio::Generation();
  if (voice_ < 0) log::Warn("{}: no free voice for {}", DebugPath(), clip_->name);
}

void AudioSource::Stop() {
  if (HoldsVoice()) Audio::Backend().Stop(voice_);
  // Forgotten even when the backend has changed, as the id means nothing to the new one.
  voice_ = -1;
}

bool AudioSource::IsPlaying() const { return HoldsVoice() && Audio::Backend().IsPlaying(voice_); }

bool AudioSource::HoldsVoice() const { return voice_ >= 0 && generation_ == Audio::Generation(); }

void AudioSource::OnDisabled() { Stop(); }
void AudioSource::OnDestroyed() { Stop(); }
void AudioSource::OnPause(bool paused) { Audio::SetPaused(paused); }

}  // namespace engine
