#pragma once
// Small sound-making parts, each a value with per-sample state: an envelope, band-limited
// oscillators, a state-variable filter and a noise source. One instance per note; not shared.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "synth/score.h"

namespace synth {

// No note starts or stops faster than these, whatever its instrument asks: a step from
// silence to full level over fewer samples would click.
constexpr double kMinAttack = 0.002;
constexpr double kMinRelease = 0.006;

// Attack (linear), decay (exponential towards sustain), hold while the note is held, release
// (quadratic to exactly zero from wherever the level was). Length() samples long; 0 at both ends.
class Envelope {
 public:
  Envelope(const Instrument& i, double heldSeconds)
      : attack_(std::max(i.attack, kMinAttack) * kRate),
        decay_(std::max(i.decay, 1e-4) * kRate / 5),
        sustain_(i.sustain),
        held_(std::max<std::int64_t>(1, std::llround(heldSeconds * kRate))),
        release_(std::llround(std::max(i.release, kMinRelease) * kRate)) {}

  std::int64_t Length() const { return held_ + release_; }

  double At(std::int64_t n) {
    if (n < held_) {
      const double t = static_cast<double>(n);
      // An attack cut short rises no further: the release starts from where it stopped.
      heldLevel_ = t < attack_ ? t / attack_ : sustain_ + (1 - sustain_) * std::exp(-(t - attack_) / decay_);
      return heldLevel_;
    }
    const double x = static_cast<double>(n - held_) / static_cast<double>(release_);
    return x >= 1 ? 0 : heldLevel_ * (1 - x) * (1 - x);
  }

 private:
  double attack_, decay_, sustain_;
  std::int64_t held_, release_;
  double heldLevel_ = 0;
};

// Deterministic white noise in [-1, 1].
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483647.5 - 1.0;
  }

 private:
  std::uint32_t state_;
};

// Phase in [0, 1); Next(step) returns the wave at the current phase and advances by `step`
// cycles. Saw and square are band-limited with polynomial steps, so their edges do not alias.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, double width = 0.5) : wave_(wave), width_(width) {
    if (wave == Wave::Saw) phase_ = 0.5;  // starts at zero
  }

  double Next(double step) {
    const double p = phase_;
    double out = 0;
    switch (wave_) {
      case Wave::Sine: out = std::sin(2 * std::numbers::pi * p); break;
      case Wave::Triangle: out = p < 0.25 ? 4 * p : p < 0.75 ? 2 - 4 * p : 4 * p - 4; break;
      case Wave::Saw: out = 2 * p - 1 - Blep(p, step); break;
      case Wave::Square: {
        // A pulse's mean is 2 * width - 1; taken away, so that a narrow pulse holds no offset.
        out = (p < width_ ? 1 : -1) - (2 * width_ - 1);
        out += Blep(p, step) - Blep(std::fmod(p + 1 - width_, 1.0), step);
        break;
      }
      default: break;
    }
    phase_ += step;
    phase_ -= std::floor(phase_);
    return out;
  }
  double Phase() const { return phase_; }

 private:
  static double Blep(double t, double dt) {
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
      t = (t - 1) / dt;
      return t * t + t + t + 1;
    }
    return 0;
  }

  Wave wave_;
  double width_;
  double phase_ = 0;
};

// Topology-preserving state-variable filter: stable under fast cutoff changes.
class Filter {
 public:
  Filter(FilterKind kind, double q) : kind_(kind), k_(1 / q) {}

  void SetCutoff(double hz) {
    const double g = std::tan(std::numbers::pi * std::clamp(hz, 20.0, 0.45 * kRate) / kRate);
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }

  double Process(double v0) {
    const double v3 = v0 - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (kind_) {
      case FilterKind::Lowpass: return v2;
      case FilterKind::Highpass: return v0 - k_ * v1 - v2;
      case FilterKind::Bandpass: return v1 * k_;  // unit gain at the centre
      default: return v0;
    }
  }

 private:
  FilterKind kind_;
  double k_;
  double a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

inline double MidiToHz(double pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12); }

}  // namespace synth
