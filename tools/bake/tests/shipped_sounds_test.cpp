// The game's own sounds, as the bake made them: one for every kind the game plays, the tunes
// long and seamless, nothing near clipping.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "synth/score_parser.h"

namespace {

// Default values mark a file that could not be read: ReadBaked returns it with zero channels, so a
// test must assert the channel count before it trusts Seconds() or touches the samples.
struct Wav {
  int channels = 0, rate = 0;
  std::vector<std::int16_t> samples;
  // The samples of both sides are counted together, so 88200 of them in stereo at 44100 Hz make 1
  // second.
  double Seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
};

// The bake's own files: a 44-byte header, then 16-bit samples.
Wav ReadBaked(const std::string& key) {
  std::ifstream in(std::filesystem::path(STRUT_BAKED_CONTENT) / (key + ".wav"), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string b = s.str();
  Wav w;
  // A missing file reads as an empty string and leaves here too, before the fixed header offsets
  // are touched.
  if (b.size() < 44 || b.substr(0, 4) != "RIFF") return w;
  // Low byte first. The unsigned casts keep a byte of 0x80 or more from being sign-extended over
  // its neighbour: 0x44 0xAC gives 44100.
  auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8); };
  w.channels = u16(22);
  w.rate = u16(24) | u16(26) << 16;
  for (std::size_t at = 44; at + 1 < b.size(); at += 2) w.samples.push_back(static_cast<std::int16_t>(u16(at)));
  return w;
}

int Peak(const Wav& w) {
  int peak = 0;
  // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
  for (std::int16_t x : w.samples) peak = std::max(peak, std::abs(static_cast<int>(x)));
  return peak;
}

TEST(ShippedSoundsTest, EveryKindHasASound) {
  for (const char* key : {"EquipItem", "ButtonClick", "CollectCoin", "ShowResult", "ShowReward", "EquipFail",
                          "TapVote_13", "TapVote_45", "Clap", "TimeUp", "ItemCondition_0_Meh",
                          "ItemCondition_1_Nice", "ItemCondition_2_Perfect"}) {
    const Wav w = ReadBaked(std::string("sound/") + key);
    ASSERT_EQ(w.channels, 2) << key;
    EXPECT_EQ(w.rate, 44100) << key;
    EXPECT_GT(w.Seconds(), 0.05) << key;
    EXPECT_LT(w.Seconds(), 6) << key;
    // In whole samples the peak must lie from 9831 to 32112.
    EXPECT_LE(Peak(w), 0.98 * 32768) << key;
    EXPECT_GT(Peak(w), 0.3 * 32768) << key;
    EXPECT_LT(std::abs(w.samples[0]), 200) << key;  // starts from silence
    EXPECT_LT(std::abs(w.samples.back()), 200) << key;
  }
}

TEST(ShippedSoundsTest, TheTunesAreLongAndLoopWithoutAClick) {
  for (const char* key : {"BGMusic", "CatwalkShow"}) {
    std::ifstream source(std::filesystem::path(STRUT_SOUND_SOURCES) / (std::string(key) + ".score"));
    std::ostringstream text;
    text << source.rdbuf();
    const synth::Score score = synth::ParseScore(text.str(), key);
    EXPECT_TRUE(score.loop && score.music) << key;

    const Wav w = ReadBaked(std::string("sound/") + key);
    ASSERT_EQ(w.channels, 2) << key;
    EXPECT_GE(w.Seconds(), 30) << key;
    // The file holds whole frames, so its length may miss the score's by up to one frame.
    EXPECT_NEAR(w.Seconds(), score.LengthSeconds(), 1.0 / 44100) << key;
    EXPECT_LE(Peak(w), 0.98 * 32768) << key;
    const std::size_t frames = w.samples.size() / 2;
    for (std::size_t side = 0; side < 2; ++side) {
      auto at = [&](std::size_t f) { return static_cast<int>(w.samples[2 * f + side]); };
      // The steps around the seam, inside the tune: the seam step must be one of their kind.
      int nearby = 0;
      // 2205 frames are 50 ms at 44100 Hz, taken at both ends of the tune. The seam step itself is
      // left out, or the check below would compare it with itself.
      for (std::size_t f = 1; f < 2205; ++f) nearby = std::max({nearby, std::abs(at(f) - at(f - 1)),
                                                                 std::abs(at(frames - f) - at(frames - f - 1))});
      EXPECT_LE(std::abs(at(0) - at(frames - 1)), nearby) << key;
    }
  }
}

}  // namespace
