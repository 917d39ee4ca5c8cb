/*
 * Builds a whole sound file in memory: EncodeWav lays down the header field by field and then the
 * samples, while Put splits each number into bytes, lowest first, whatever the host's own byte
 * order.
 */
#include "wav_file.h"

namespace bake {
namespace {
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
}  // namespace

std::string EncodeWav(std::span<const std::int16_t> samples, int channels, int rate) {
  const auto data = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + data);
  out += "RIFF";
  // This size leaves out the eight bytes up to its own end: 44 - 8 = 36.
  Put(out, 36 + data, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, static_cast<std::uint32_t>(channels), 2);
  Put(out, static_cast<std::uint32_t>(rate), 4);
  Put(out, static_cast<std::uint32_t>(rate * channels * 2), 4);
  Put(out, static_cast<std::uint32_t>(channels * 2), 2);
  Put(out, 16, 2);
  out += "data";
  Put(out, data, 4);
  for (std::int16_t s : samples) Put(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

}  // namespace bake
