#pragma once
// Clips from WAV files: RIFF WAVE holding 16-bit PCM, mono or stereo, at any rate (the plain
// and the extensible header both). Anything else is refused with the reason.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_backend.h"

namespace engine {

class AssetStore;

// Throws std::runtime_error naming what is wrong ("not a RIFF WAVE file", "24-bit samples").
std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes, std::string name);

// Lets `store` load AudioClip assets (decoded on its workers); the clip is named by its key.
void RegisterAudioLoaders(AssetStore& store);

}  // namespace engine
