#pragma once
// Audio: the sound output of the process (one device, so one registry). It holds the installed
// backend, and a silent one when none is installed or no device could be opened; the silent one
// still reports a clip as playing for the clip's length, so the game behaves the same without
// sound. Main thread only.
//
// Pause: SetPaused(true) stills every voice where it is and SetPaused(false) carries on from
// there; audio sources forward the application's pause here (see audio_source.h).

#include <cstdint>
#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

class Audio {
 public:
  // The installed backend, or the silent one.
  static AudioBackend& Backend();
  // Installs `backend` (null: the silent one again) and hands back the one it replaces. Voices
  // of the old backend are forgotten: sources that were playing through it report not playing.
  // The new backend takes over the pause state.
  static std::unique_ptr<AudioBackend> Install(std::unique_ptr<AudioBackend> backend);
  // Changes with every Install, so that a voice id is only read by the backend that gave it.
  static std::uint64_t Generation();

  static void SetPaused(bool paused);  // forwarded to the backend only when it changes
  static bool Paused();
};

}  // namespace engine
