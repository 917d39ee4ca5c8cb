#pragma once
// AudioSource: plays one clip at a time through the installed backend (see audio.h).
//
// Play() starts the clip from its beginning (again, when it was playing), with the loop flag
// and volume as set; it needs a clip and an active, enabled source, and otherwise does nothing
// but log why. The source stops when it is disabled, its object is deactivated or destroyed, or
// its clip is changed. IsPlaying() is the backend's answer: it turns false by itself when a clip
// that does not loop has played out, and while paused a voice still counts as playing. The
// application's pause and resume, which reach every active source, are passed on to Audio.
// Main thread only.

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  // Read at the next Play.
  void SetLoop(bool loop) { loop_ = loop; }
  bool Loop() const { return loop_; }
  // 0 (silent) to 1 (full), clamped; a playing voice follows at once.
  void SetVolume(float volume);
  float Volume() const { return volume_; }

  void Play();
  void Stop();
  bool IsPlaying() const;

  void OnDisabled() override;
  void OnDestroyed() override;
  void OnPause(bool paused) override;

 private:
  bool HoldsVoice() const;

  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  int voice_ = -1;
  std::uint64_t generation_ = 0;  // of the backend that gave voice_
};

}  // namespace engine
