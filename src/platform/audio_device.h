#pragma once
// The sound device of this platform, as an engine audio backend (engine/audio/audio.h).

#include <memory>

#include "engine/audio/audio_backend.h"

namespace platform {

// Opens the device: 44.1 kHz stereo 16-bit, kAudioVoices voices mixed together. When no device
// can be opened it logs one line saying why and returns null; the game then runs silent on the
// engine's silent backend and behaves the same. Main thread.
constexpr int kAudioVoices = 32;
std::unique_ptr<engine::AudioBackend> OpenAudioDevice();

// Opens the device and installs it; returns whether sound is on. Main thread, once at start-up.
bool StartAudio();

}  // namespace platform
