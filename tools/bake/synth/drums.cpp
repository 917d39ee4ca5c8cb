// The drum kit: each hit is made from a sine, noise and filters, shaped by exponential decays.
// Every hit ramps in over kDrumAttack and fades to exactly zero over kDrumFade at its end.
#include <cmath>
#include <numbers>

#include "synth/dsp.h"
#include "synth/voice.h"

namespace synth {
namespace {

// At 44100 Hz the ramp is 26 samples and the fade 220, both cut down to whole samples.
constexpr double kDrumAttack = 0.0006;
constexpr double kDrumFade = 0.005;

// Falls to 1/e after tau seconds. After six tau about 0.0025 is left, and the hits below take
// their length from that.
double Decay(double t, double tau) { return std::exp(-t / tau); }

struct Hit {
  double seconds;
  std::vector<float> out;
  explicit Hit(double s) : seconds(s), out(static_cast<std::size_t>(std::llround(s * kRate))) {}
  // Attack ramp and end fade around the raw sound.
  void Shape() {
    const auto n = static_cast<std::int64_t>(out.size());
    const auto attack = static_cast<std::int64_t>(kDrumAttack * kRate);
    const auto fade = static_cast<std::int64_t>(kDrumFade * kRate);
    for (std::int64_t k = 0; k < n; ++k) {
      double g = 1;
      if (k < attack) g = static_cast<double>(k) / attack;
      // The last sample, k = n - 1, gets exactly 0. In a hit shorter than ramp and fade together,
      // both gains multiply the same sample.
      if (k >= n - fade) g *= static_cast<double>(n - 1 - k) / fade;
      out[static_cast<std::size_t>(k)] *= static_cast<float>(g);
    }
  }
};

Hit Kick(double tune, double scale, Noise&) {
  const double tau = 0.18 * scale;
  // This is 1.08 s at scale 1. Above a scale of about 1.11 the 1.2 s cap holds, and the end fade
  // closes whatever is still sounding.
  Hit hit(std::min(tau * 6, 1.2));
  const double high = 150 * tune, low = 48 * tune;
  double phase = 0;
  for (std::size_t k = 0; k < hit.out.size(); ++k) {
    const double t = static_cast<double>(k) / kRate;
    const double hz = low + (high - low) * Decay(t, 0.03);
    // The phase is summed sample by sample because the pitch falls; multiplying the current hz by
    // t instead would give a different pitch curve.
    phase += hz / kRate;
    const double body = std::sin(2 * std::numbers::pi * phase) * Decay(t, tau);
    const double beater = 0.25 * std::sin(6 * std::numbers::pi * phase) * Decay(t, 0.006);
    // Soft clipping, divided by tanh(1.5) so that an input of 1 still gives 1.
    hit.out[k] = static_cast<float>(std::tanh(1.5 * (body + beater)) / std::tanh(1.5));
  }
  return hit;
}

Hit Snare(double tune, double scale, Noise& noise) {
  const double tau = 0.11 * scale;
  Hit hit(tau * 6);
  Filter band(FilterKind::Bandpass, 0.7), air(FilterKind::Highpass, 0.7);
  // Cutoffs must be set before the first Process: a filter starts with all coefficients at zero,
  // and a bandpass in that state gives silence.
  band.SetCutoff(3800 * tune);
  air.SetCutoff(6000 * tune);
  double phase = 0;
  for (std::size_t k = 0; k < hit.out.size(); ++k) {
    const double t = static_cast<double>(k) / kRate;
    phase += (175 + 30 * Decay(t, 0.02)) * tune / kRate;
    // This decay is fixed, so scale stretches only the rattle and the length of the hit.
    const double body = 0.6 * std::sin(2 * std::numbers::pi * phase) * Decay(t, 0.045);
    const double n = noise.Next();
    const double rattle = (0.9 * band.Process(n) + 0.35 * air.Process(n)) * Decay(t, tau);
    hit.out[k] = static_cast<float>(body + rattle);
  }
  return hit;
}

Hit Hat(double tune, double scale, double tau, Noise& noise) {
  // The 0.06 s floor takes over when tau is under 0.01. RenderDrum puts the drum's decay into tau
  // and passes a scale of 1.
  Hit hit(std::max(tau * 6, 0.06) * scale);
  Filter high(FilterKind::Highpass, 1.1), sheen(FilterKind::Bandpass, 2.0);
  high.SetCutoff(7200 * tune);
  sheen.SetCutoff(10500 * tune);
  for (std::size_t k = 0; k < hit.out.size(); ++k) {
    const double t = static_cast<double>(k) / kRate;
    const double n = noise.Next();
    hit.out[k] = static_cast<float>((0.8 * high.Process(n) + 0.5 * sheen.Process(n)) * Decay(t, tau * scale));
  }
  return hit;
}

// Three quick slaps, then the room's tail.
Hit Clap(double tune, double scale, Noise& noise) {
  constexpr double kSlaps[] = {0, 0.009, 0.019, 0.029};
  const double tau = 0.085 * scale;
  Hit hit(kSlaps[3] + tau * 6);
  Filter band(FilterKind::Bandpass, 1.6);
  band.SetCutoff(1250 * tune);
  for (std::size_t k = 0; k < hit.out.size(); ++k) {
    const double t = static_cast<double>(k) / kRate;
    double env = 0;
    // Each slap rises over 0.4 ms. Overlaps take the larger envelope, not the sum, so env stays
    // within 1; the first slap is down to about 0.1 when the second starts at 9 ms.
    for (int s = 0; s < 3; ++s)
      if (t >= kSlaps[s]) env = std::max(env, std::min(1.0, (t - kSlaps[s]) / 0.0004) * Decay(t - kSlaps[s], 0.004));
    if (t >= kSlaps[3]) env = std::max(env, std::min(1.0, (t - kSlaps[3]) / 0.0004) * Decay(t - kSlaps[3], tau));
    hit.out[k] = static_cast<float>(1.6 * band.Process(noise.Next()) * env);
  }
  return hit;
}

}  // namespace

std::vector<float> RenderDrum(const Instrument& i, double velocity, std::uint32_t seed) {
  Noise noise(seed);
  // Semitones to a frequency ratio: 12 gives 2, one octave up.
  const double tune = std::exp2(i.transpose / 12);
  const double scale = i.drumDecay;
  Hit hit = [&] {
    switch (i.wave) {
      case Wave::Kick: return Kick(tune, scale, noise);
      case Wave::Snare: return Snare(tune, scale, noise);
      case Wave::Hat: return Hat(tune, 1, 0.02 * scale, noise);
      case Wave::OpenHat: return Hat(tune, 1, 0.15 * scale, noise);
      default: return Clap(tune, scale, noise);
    }
  }();
  hit.Shape();
  for (float& s : hit.out) s = static_cast<float>(s * velocity);
  // The buffer is a member of a local, so without the move it would be copied on return.
  return std::move(hit.out);
}

}  // namespace synth
