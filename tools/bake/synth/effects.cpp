/*
 * Adds echoes and reverberation to whole stereo buffers and tells how long each rings on. Nothing
 * here lengthens a buffer and whatever would fall past its end is dropped, so the caller sizes it
 * with the two tail functions first. Echo changes its buffer in place, while Room adds to an
 * output that may already hold sound.
 */
#include "synth/effects.h"

#include <array>
#include <cmath>

#include "synth/score.h"

namespace synth {

void Echo(Channels& sound, double seconds, double feedback, double mix) {
  if (seconds <= 0 || mix <= 0) return;
  auto run = [&](std::vector<float>& x, std::size_t delay) {
    std::vector<float> line(x.size());  // the echo signal alone
    // Each frame needs the line one delay earlier, so this runs forwards. A single 1 at frame 0
    // gives 1 at delay, then feedback at twice the delay.
    for (std::size_t n = delay; n < x.size(); ++n)
      line[n] = static_cast<float>(x[n - delay] + feedback * line[n - delay]);
    for (std::size_t n = 0; n < x.size(); ++n) x[n] += static_cast<float>(mix * line[n]);
  };
  const auto delay = static_cast<std::size_t>(std::llround(seconds * kRate));
  run(sound.left, delay);
  // The extra 308 frames are part of the delay itself, so the right side's lag grows with every
  // repeat.
  run(sound.right, delay + static_cast<std::size_t>(0.007 * kRate));
}

double EchoTailSeconds(double seconds, double feedback) {
  if (seconds <= 0) return 0;
  // Counts repeats until the level is at most 0.001: a feedback of 0.5 needs 10. Feedback must
  // stay below 1, where the logarithm reaches zero.
  const double repeats = feedback > 0.001 ? std::ceil(std::log(0.001) / std::log(feedback)) : 1;
  return (repeats + 1) * (seconds + 0.007);
}

namespace {

// Parallel damped combs into series all-passes, per side; the right side's lines are longer.
constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kPasses = {556, 441, 341, 225};
constexpr int kSpread = 23;  // the right side's lines are this much longer
// Maps 0..1 to 0.7..0.98; staying below 1 is what makes the combs die away.
double Feedback(double size) { return 0.7 + 0.28 * size; }

class Side {
 public:
  Side(int spread, double size) : feedback_(Feedback(size)) {
    for (std::size_t i = 0; i < 8; ++i) combs_[i].line.assign(static_cast<std::size_t>(kCombs[i] + spread), 0);
    for (std::size_t i = 0; i < 4; ++i) passes_[i].line.assign(static_cast<std::size_t>(kPasses[i] + spread), 0);
  }

  float Process(float x) {
    float out = 0;
    for (auto& c : combs_) {
      const float y = c.line[c.at];
      // A low-pass inside the loop, so high frequencies lose more on each trip round.
      c.store = y * (1 - kDamp) + c.store * kDamp;
      c.line[c.at] = x + static_cast<float>(c.store * feedback_);
      c.at = (c.at + 1) % c.line.size();
      out += y;
    }
    for (auto& p : passes_) {
      const float held = p.line[p.at];
      // Stores the incoming value, so it must come before out is replaced.
      p.line[p.at] = out + held * 0.5f;
      out = held - out;
      p.at = (p.at + 1) % p.line.size();
    }
    return out;
  }

 private:
  static constexpr float kDamp = 0.25f;
  struct Line {
    std::vector<float> line;
    std::size_t at = 0;
    float store = 0;
  };
  std::array<Line, 8> combs_;
  std::array<Line, 4> passes_;
  double feedback_;
};

}  // namespace

double RoomTailSeconds(double size) {
  // Trips round a comb until 1e-4 is left. Size 0.5 has feedback 0.84 and needs about 53, which
  // with the longest lines makes about 2 s.
  const double passes = std::log(1e-4) / std::log(Feedback(size));
  int passDelay = 0;
  for (int d : kPasses) passDelay += d + kSpread;
  return (passes * (kCombs.back() + kSpread) + passDelay) / kRate;
}

void Room(const Channels& send, double size, Channels& out) {
  constexpr float kIn = 0.015f, kWet = 3.0f;
  Side left(0, size), right(kSpread, size);
  for (std::size_t n = 0; n < send.Frames() && n < out.Frames(); ++n) {
    const float mono = (send.left[n] + send.right[n]) * kIn;
    out.left[n] += kWet * left.Process(mono);
    out.right[n] += kWet * right.Process(mono);
  }
}

}  // namespace synth
