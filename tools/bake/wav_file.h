#pragma once
// The sound files the bake writes: RIFF WAVE, 16-bit PCM, little-endian.

#include <cstdint>
#include <span>
#include <string>

namespace bake {

// The whole file: a 44-byte header and the interleaved samples.
std::string EncodeWav(std::span<const std::int16_t> samples, int channels, int rate);

}  // namespace bake
