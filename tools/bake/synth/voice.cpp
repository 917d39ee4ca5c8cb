/*
 * Renders one pitched note into a mono buffer whose size the envelope decides. Each sample passes
 * from noise, phase modulation or plain oscillators through the optional filter, then is scaled by
 * envelope and velocity. TailSeconds separately bounds how long a note goes on sounding.
 */
#include "synth/voice.h"

#include <cmath>
#include <numbers>

#include "synth/dsp.h"

namespace synth {
namespace {

constexpr int kFilterEvery = 8;  // samples between cutoff updates of a moving filter

// Pitch bend of the vibrato at time t, as a frequency factor; fades in after its delay.
double Vibrato(const Instrument& i, double t) {
  if (i.vibratoRate <= 0 || i.vibratoCents <= 0 || t < i.vibratoDelay) return 1;
  const double fadeIn = std::min(1.0, (t - i.vibratoDelay) / 0.15);
  // The phase counts from the end of the delay and the depth grows over 0.15 s, so the bend starts
  // from zero without a jump.
  const double cents = i.vibratoCents * fadeIn * std::sin(2 * std::numbers::pi * i.vibratoRate * (t - i.vibratoDelay));
  return std::exp2(cents / 1200);
}

}  // namespace

std::vector<float> RenderTone(const Instrument& i, double pitch, double heldSeconds, double velocity,
                              std::uint32_t seed) {
  Envelope envelope(i, heldSeconds);
  const std::int64_t length = envelope.Length();
  std::vector<float> out(static_cast<std::size_t>(length));
  const double base = MidiToHz(pitch + i.transpose) / kRate;  // cycles a sample
  // Each oscillator takes half the detune, hence 2400: 8 cents puts one 4 cents below the pitch
  // and one 4 above.
  const double spread = i.detuneCents > 0 ? std::exp2(i.detuneCents / 2400) : 1;
  const int voices = i.detuneCents > 0 ? 2 : 1;
  Oscillator low(i.wave, i.width), high(i.wave, i.width), modulator(Wave::Sine);
  Noise noise(seed);
  Filter filter(i.filter, i.q);
  if (i.filter != FilterKind::None) filter.SetCutoff(i.cutoff);
  const bool fm = i.wave == Wave::Sine && i.fmIndex > 0;
  const bool movingFilter = i.filter != FilterKind::None && i.filterEnv != 0;
  for (std::int64_t n = 0; n < length; ++n) {
    const double t = static_cast<double>(n) / kRate;
    const double env = envelope.At(n);
    const double step = base * Vibrato(i, t);
    double s = 0;
    if (i.wave == Wave::Noise) {
      s = noise.Next();
    } else if (fm) {
      const double index = i.fmDecay > 0 ? i.fmIndex * std::exp(-t / i.fmDecay) : i.fmIndex;
      const double mod = index * modulator.Next(step * i.fmRatio);
      // Only the phases of these oscillators are used; the sine is computed here so that `mod` can
      // shift it.
      const double p = low.Phase();
      low.Next(step / spread);
      s = std::sin(2 * std::numbers::pi * p + mod);
      if (voices == 2) {
        const double q = high.Phase();
        high.Next(step * spread);
        s = 0.5 * (s + std::sin(2 * std::numbers::pi * q + mod));
      }
    } else {
      s = low.Next(step / spread);
      if (voices == 2) s = 0.5 * (s + high.Next(step * spread));
    }
    if (i.filter != FilterKind::None) {
      // Sample 0 counts too, so the envelope steers the cutoff from the start.
      if (movingFilter && n % kFilterEvery == 0) filter.SetCutoff(i.cutoff + i.filterEnv * env);
      s = filter.Process(s);
    }
    // The envelope comes after the filter, so the filter's ringing fades with the note.
    out[static_cast<std::size_t>(n)] = static_cast<float>(s * env * velocity);
  }
  return out;
}

double TailSeconds(const Instrument& i) {
  if (IsDrum(i.wave)) return 1.3 * i.drumDecay;
  return std::max(i.release, kMinRelease) + 0.05;
}

}  // namespace synth
