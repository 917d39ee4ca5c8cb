// The synthesiser: the score format, clean note edges, the peak, and seamless loops.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "synth/dsp.h"
#include "synth/mixer.h"
#include "synth/score_parser.h"
#include "synth/voice.h"

namespace {

using namespace synth;

double MaxStep(const std::vector<float>& x, std::size_t from, std::size_t to) {
  double step = 0;
  for (std::size_t i = std::max<std::size_t>(from, 1); i < to && i < x.size(); ++i)
    step = std::max(step, std::abs(static_cast<double>(x[i]) - x[i - 1]));
  return step;
}

TEST(ScoreTest, LaysOutLengthsChordsRepeatsAndTheSong) {
  const Score s = ParseScore(R"(
tempo 90
instrument keys
  wave triangle
end
instrument kick
  wave kick
end
part a bars 1
  keys: C4/4. D#4/8 [C4 E4]/8t Bb3 r/8t @Am7^1/4   # a comment
  kick: x...*4
end
part b
  keys: o3 @G/2 *2
end
song a b a
)", "t.score");
  EXPECT_DOUBLE_EQ(s.tempo, 90);
  EXPECT_DOUBLE_EQ(s.lengthBeats, 4 + 4 + 4);
  std::vector<std::pair<double, double>> a;  // the first part's keys: (beat, pitch)
  for (const Note& n : s.notes)
    if (n.instrument == 0 && n.beat < 4) a.emplace_back(n.beat, n.pitch);
  const double third = 1.0 / 3;
  const std::vector<std::pair<double, double>> expected = {
      {0, 60}, {1.5, 63}, {2, 60}, {2, 64}, {2 + third, 58},
      {3, 72}, {3, 76}, {3, 79}, {3, 81}};  // Am7 (A4 C5 E5 G5), first inversion
  ASSERT_EQ(a.size(), expected.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].first, expected[i].first, 1e-9) << i;
    EXPECT_DOUBLE_EQ(a[i].second, expected[i].second) << i;
  }
  EXPECT_EQ(std::count_if(s.notes.begin(), s.notes.end(), [](const Note& n) { return n.instrument == 1; }), 8);
  // Part b: G major at octave 3, twice, starting at beat 4.
  EXPECT_EQ(std::count_if(s.notes.begin(), s.notes.end(), [](const Note& n) { return n.beat == 6 && n.pitch == 55; }), 1);
}

TEST(ScoreTest, MistakesNameFileLineAndColumn) {
  const std::string head = "instrument a\nend\npart p bars 1\n";
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"tempo fast\n", "t.score:1:7: expected a number, got 'fast'"},
      {"loudness 3\n", "t.score:1:1: unknown statement 'loudness'"},
      {"instrument a\n  wave organ\nend\n", "t.score:2:8: expected one of sine"},
      {"instrument a\n  adsr 0 0 2 0\nend\n", "t.score:2:12: 2 is outside 0 to 1"},
      {head + "  a: C4 H4\nend\n", "t.score:4:9: expected a pitch"},
      {head + "  a: C4/4 D4/8 | E4\nend\n", "t.score:4:16: bar line at beat 1.5"},
      {head + "  a: C4/1 D4\nend\n", "t.score:4:13: the line runs to beat 8, past the part's 4 beats"},
      {head + "  b: C4\nend\n", "t.score:4:3: no instrument 'b'"},
      {head + "  a: @Cmaj13\nend\n", "t.score:4:8: unknown chord name 'maj13'"},
      {head + "  a: C4/3\nend\n", "t.score:4:9: a length is /1"},
      {head + "  a: C4\n", "t.score:3:1: this block has no 'end'"},
      {head + "  a: C4\nend\nsong p q\n", "t.score:6:8: no part 'q'"},
      {"instrument d\n  wave kick\nend\npart p\n  d: x..y\nend\n", "t.score:5:9: 'y' is not a drum step"},
  };
  for (const Case& c : cases) {
    try {
      ParseScore(c.text, "t.score");
      ADD_FAILURE() << "no error for:\n" << c.text;
    } catch (const ScoreError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what() << "\nexpected: " << c.expected;
    }
  }
}

// However abrupt the instrument asks to be, a note fades in and out: no click at either end.
TEST(SynthTest, NotesStartAndEndWithoutAStep) {
  Instrument hard;
  hard.wave = Wave::Sine;
  hard.attack = 0;
  hard.release = 0;
  hard.sustain = 1;
  hard.fmRatio = 1.5;  // a modulated sine does not start at zero by itself
  hard.fmIndex = 3;
  const double pitch = 81;  // A5, 880 Hz
  const std::vector<float> note = RenderTone(hard, pitch, 0.1037, 1.0, 1);
  // The steepest a full-scale 880 Hz wave moves in one sample, plus the fastest envelope.
  const double fm = 2 * M_PI * MidiToHz(pitch) * (1 + hard.fmIndex * hard.fmRatio) / kRate;
  const double bound = fm + 1.0 / (kMinAttack * kRate);
  EXPECT_EQ(note.front(), 0.0f);
  EXPECT_NEAR(note.back(), 0.0f, 1e-3);
  const std::size_t edge = static_cast<std::size_t>(0.01 * kRate);
  EXPECT_LT(MaxStep(note, 0, edge), bound);
  EXPECT_LT(MaxStep(note, note.size() - edge, note.size()), bound);
  // The envelope itself, for shapes that cut it short: never a jump, zero at both ends.
  for (double held : {0.0001, 0.001, 0.3}) {
    Envelope envelope(hard, held);
    double last = envelope.At(0), step = 0;
    EXPECT_EQ(last, 0);
    for (std::int64_t n = 1; n < envelope.Length(); ++n) {
      const double level = envelope.At(n);
      step = std::max(step, std::abs(level - last));
      last = level;
    }
    EXPECT_LE(step, 1.0 / (kMinAttack * kRate) + 1e-9) << held;
    EXPECT_LT(last, 1e-3) << held;
  }
}

TEST(SynthTest, DrumHitsRampInAndDieToZero) {
  for (Wave w : {Wave::Kick, Wave::Snare, Wave::Hat, Wave::OpenHat, Wave::Clap}) {
    Instrument drum;
    drum.wave = w;
    const std::vector<float> hit = RenderDrum(drum, 1.0, 7);
    ASSERT_GT(hit.size(), 100u);
    EXPECT_EQ(hit.front(), 0.0f);
    EXPECT_EQ(hit.back(), 0.0f);
    EXPECT_LT(std::abs(hit[1]), 0.1);
  }
}

TEST(SynthTest, ALoudMixIsScaledToItsPeakAndNeverClips) {
  const Score s = ParseScore(R"(
peak 0.98
instrument a
  wave saw
  volume 4
end
instrument b
  wave square
  volume 4
end
part p
  a: [C3 E3 G3 C4]/2
  b: [C4 G4]/2
end
)", "loud.score");
  const Rendered r = Render(s);
  EXPECT_GT(r.rawPeak, 1.5);  // it would clip unscaled
  int peak = 0;
  for (std::int16_t x : r.samples) peak = std::max(peak, std::abs(static_cast<int>(x)));
  EXPECT_LE(peak, static_cast<int>(0.98 * 32767) + 1);
  EXPECT_GE(peak, static_cast<int>(0.98 * 32767) - 1);
  EXPECT_THROW(ParseScore("peak 1.0\n", "p.score"), ScoreError);
}

// A loop's render is the steady state of the song played over and over, tails included, with
// nothing at the seam.
TEST(SynthTest, ALoopIsSeamless) {
  const Score s = ParseScore(R"(
tempo 150
loop on
room 0.8
instrument pad
  wave saw
  detune 12
  adsr 0.2 0.3 0.7 1.5
  echo /8. 0.5 0.4
  reverb 0.6
end
instrument kick
  wave kick
  reverb 0.3
end
part p bars 2
  pad: @C/2 @G/2 @Am/2 @F/2
  kick: x...x...x...x... *2
end
)", "loop.score");
  const std::size_t song = static_cast<std::size_t>(std::llround(s.LengthSeconds() * kRate));
  // Its tails (release, echo, room) outlast four plays of the song, so take the fifth.
  const Channels loop = Mix(s);
  const Channels played = Mix(s, {.repeats = 6, .wrap = false});
  ASSERT_EQ(loop.Frames(), song);
  const std::size_t fifth = 4 * song;
  double diff = 0, level = 0;
  for (std::size_t k = 0; k < song; ++k) {
    diff = std::max(diff, std::abs(static_cast<double>(loop.left[k]) - played.left[fifth + k]));
    diff = std::max(diff, std::abs(static_cast<double>(loop.right[k]) - played.right[fifth + k]));
    level = std::max(level, std::abs(static_cast<double>(played.left[fifth + k])));
  }
  EXPECT_LT(diff, 1e-4 * level);
  // The seam: from the last sample back to the first is no larger a step than the song takes.
  const Rendered r = Render(s);
  ASSERT_EQ(r.Frames(), song);
  auto at = [&](std::size_t frame, int side) { return static_cast<int>(r.samples[2 * frame + static_cast<std::size_t>(side)]); };
  for (int side = 0; side < 2; ++side) {
    int inside = 0;
    for (std::size_t k = 1; k < song; ++k) inside = std::max(inside, std::abs(at(k, side) - at(k - 1, side)));
    EXPECT_LE(std::abs(at(0, side) - at(song - 1, side)), inside);
    EXPECT_GT(std::abs(at(song - 1, side)), 100);  // something is sounding across the seam
  }
}

TEST(SynthTest, RenderingIsDeterministic) {
  const std::string text = "instrument n\n  wave noise\nend\ninstrument s\n  wave snare\nend\npart p\n  n: C4\n  s: x.x.\nend\n";
  EXPECT_EQ(Render(ParseScore(text, "a")).samples, Render(ParseScore(text, "a")).samples);
}

}  // namespace
