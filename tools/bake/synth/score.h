#pragma once
// A written score, laid out: instruments and every note of the whole song in beats. The parser
// (score_parser.h) makes one; the mixer (mixer.h) renders it. Plain data, safe to share between
// threads once made.

#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 44100;

enum class Wave { Sine, Square, Saw, Triangle, Noise, Kick, Snare, Hat, OpenHat, Clap };
enum class FilterKind { None, Lowpass, Highpass, Bandpass };

inline bool IsDrum(Wave w) { return w >= Wave::Kick; }

struct Instrument {
  std::string name;
  Wave wave = Wave::Sine;
  double width = 0.5;  // duty cycle of a square
  // Envelope in seconds (sustain is a level). The voice never goes below kMinAttack/kMinRelease.
  double attack = 0.005, decay = 0.1, sustain = 0.8, release = 0.08;
  FilterKind filter = FilterKind::None;
  double cutoff = 2000, q = 0.707, filterEnv = 0;  // filterEnv: Hz added at full envelope
  double vibratoRate = 0, vibratoCents = 0, vibratoDelay = 0;
  double detuneCents = 0;  // a second oscillator this far up, the first as far down
  double fmRatio = 0, fmIndex = 0, fmDecay = 0;  // sine phase modulation; fmDecay 0 = constant
  double transpose = 0;  // semitones; for drums, the tuning
  double volume = 0.5, pan = 0;  // pan -1 left .. 1 right
  double gate = 1;  // part of the written length that is held
  double echoSeconds = 0, echoFeedback = 0, echoMix = 0;
  double reverb = 0;  // send level to the room
  double drumDecay = 1;  // scales a drum's natural decay
};

struct Note {
  int instrument = 0;
  double beat = 0;   // start, from the song's start
  double beats = 0;  // written length
  double pitch = 60;  // MIDI number (69 = A 440 Hz); unused by drums
  double velocity = 0.8;
};

struct Score {
  double tempo = 120;  // quarter notes a minute
  int beatsPerBar = 4;
  double swing = 0;  // 0..0.3: how much later than halfway the off-beat eighth falls, in beats
  bool loop = false;
  bool music = false;
  double peak = 0.9;  // the rendered peak, full scale = 1
  double room = 0.5;  // size of the shared reverb, 0..1
  std::vector<Instrument> instruments;
  std::vector<Note> notes;  // in written order
  double lengthBeats = 0;   // the song: the loop's length when looping

  double SecondsPerBeat() const { return 60.0 / tempo; }
  // The time of a beat position, with swing applied to each beat's second half.
  double TimeOf(double beat) const;
  double LengthSeconds() const { return TimeOf(lengthBeats); }
};

}  // namespace synth
