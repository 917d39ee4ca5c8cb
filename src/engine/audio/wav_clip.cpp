/*
 * Walks the chunks of a WAV file held in memory and copies the samples of its first data chunk
 * into a new clip. The format chunk has to come earlier, since its channel count decides how the
 * samples split into frames; chunks of other kinds are skipped by their size. Refusals are thrown,
 * and for an asset load the job that runs the loader keeps their text as its error.
 */
#include "engine/audio/wav_clip.h"

#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/asset_store.h"

namespace engine {
namespace {

// Little-endian whatever the machine's own order: the bytes 0x44 0xAC give 0xAC44, which is 44100.
// The caller must have checked that the range lies inside the buffer.
std::uint32_t Read(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

constexpr std::uint16_t kPcm = 1, kExtensible = 0xfffe;

}  // namespace

std::shared_ptr<AudioClip> DecodeWav(std::string_view b, std::string name) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
    throw std::runtime_error("not a RIFF WAVE file");
  int channels = 0, rate = 0, bits = 0;
  bool format = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string_view id = b.substr(at, 4);
    const std::uint32_t size = Read(b, at + 4, 4);
    const std::size_t body = at + 8;
    // The loop condition keeps body within the buffer, so this subtraction cannot wrap, whereas
    // body + size could where size_t has 32 bits.
    if (size > b.size() - body) throw std::runtime_error(fmt::format("its \"{}\" chunk runs past the end", id));
    if (id == "fmt ") {
      if (size < 16) throw std::runtime_error("its format chunk is too short");
      std::uint32_t tag = Read(b, body, 2);
      if (tag == kExtensible && size >= 40) tag = Read(b, body + 24, 2);  // the sub-format's first field
      if (tag != kPcm) throw std::runtime_error(fmt::format("its encoding {} is not PCM", tag));
      channels = static_cast<int>(Read(b, body + 2, 2));
      rate = static_cast<int>(Read(b, body + 4, 4));
      bits = static_cast<int>(Read(b, body + 14, 2));
      if (bits != 16) throw std::runtime_error(fmt::format("{}-bit samples (only 16-bit are read)", bits));
      if (channels != 1 && channels != 2) throw std::runtime_error(fmt::format("{} channels (1 or 2 are read)", channels));
      // A stored rate too large for an int turns negative in the cast and is refused here as well.
      if (rate < 8000 || rate > 192000) throw std::runtime_error(fmt::format("a rate of {} Hz", rate));
      format = true;
    } else if (id == "data") {
      if (!format) throw std::runtime_error("its samples come before their format");
      auto clip = std::make_shared<AudioClip>();
      clip->name = std::move(name);
      clip->rate = rate;
      clip->channels = channels;
      // Only whole frames are kept: 10 bytes of stereo give 10 / 4 = 2 frames, and the last 2
      // bytes are dropped.
      const std::size_t frames = size / (2 * static_cast<std::size_t>(channels));
      clip->samples.resize(frames * static_cast<std::size_t>(channels));
      for (std::size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = static_cast<std::int16_t>(Read(b, body + 2 * i, 2));
      return clip;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  throw std::runtime_error(format ? "it has no samples" : "it has no format chunk");
}

void RegisterAudioLoaders(AssetStore& store) {
  store.RegisterLoader<AudioClip>([](AssetSource& source) { return DecodeWav(source.bytes, source.key); });
}

}  // namespace engine
