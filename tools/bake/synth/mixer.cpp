/*
 * Turns a score into finished samples in two stages. Mix renders the notes of each instrument into
 * a track of its own, applies that instrument's echo, adds the track to the master and to the
 * room's send, and runs the room once at the end. Render then measures the peak of that mix, trims
 * a score that does not loop, and scales to 16 bits. All buffers are local to the call.
 */
#include "synth/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/voice.h"

namespace synth {
namespace {

constexpr double kSilence = 1e-3;  // -60 dB of the peak
constexpr double kEndFade = 0.010;

std::size_t FramesOf(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }

double TailOf(const Score& score) {
  double tail = 0;
  bool room = false;
  for (const Instrument& i : score.instruments) {
    tail = std::max(tail, TailSeconds(i) + EchoTailSeconds(i.echoSeconds, i.echoFeedback));
    room = room || i.reverb > 0;
  }
  // The room is fed by the releases and echoes, so its tail follows the longest of them and is
  // added, not compared.
  return tail + (room ? RoomTailSeconds(score.room) : 0);
}

void AddNote(const Score& score, const Note& note, std::size_t index, std::size_t offset, Channels& track) {
  const Instrument& i = score.instruments[static_cast<std::size_t>(note.instrument)];
  const double start = score.TimeOf(note.beat);
  // The seed depends on the note's place in the score, so reordering notes changes their noise,
  // while repeats of the song sound the same.
  const auto seed = static_cast<std::uint32_t>((index + 1) * 2654435761u) ^ static_cast<std::uint32_t>(note.instrument);
  const std::vector<float> sound =
      IsDrum(i.wave) ? RenderDrum(i, note.velocity, seed)
                     : RenderTone(i, note.pitch, score.TimeOf(note.beat + note.beats * i.gate) - start,
                                  note.velocity, seed);
  // Pan -1 gives angle 0, all left; pan 0 gives about 0.707 on both sides.
  const double angle = (i.pan + 1) * std::numbers::pi / 4;  // equal power
  const auto gainL = static_cast<float>(i.volume * std::cos(angle));
  const auto gainR = static_cast<float>(i.volume * std::sin(angle));
  const std::size_t at = FramesOf(start) + offset;
  for (std::size_t k = 0; k < sound.size() && at + k < track.Frames(); ++k) {
    track.left[at + k] += sound[k] * gainL;
    track.right[at + k] += sound[k] * gainR;
  }
}

}  // namespace

Channels Mix(const Score& score, MixOptions options) {
  const std::size_t song = FramesOf(score.LengthSeconds());
  // The buffers hold the tail from the start, because AddNote, Echo and Room all stop at the end
  // of what they are given.
  const std::size_t frames = song * static_cast<std::size_t>(options.repeats) + FramesOf(TailOf(score));
  Channels master(frames), send(frames);
  for (std::size_t instrument = 0; instrument < score.instruments.size(); ++instrument) {
    const Instrument& i = score.instruments[instrument];
    Channels track(frames);
    bool used = false;
    for (int r = 0; r < options.repeats; ++r)
      for (std::size_t n = 0; n < score.notes.size(); ++n)
        if (score.notes[n].instrument == static_cast<int>(instrument)) {
          AddNote(score, score.notes[n], n, song * static_cast<std::size_t>(r), track);
          used = true;
        }
    if (!used) continue;
    // The echo comes before the send, so the room hears the repeats too.
    Echo(track, i.echoSeconds, i.echoFeedback, i.echoMix);
    for (std::size_t k = 0; k < frames; ++k) {
      master.left[k] += track.left[k];
      master.right[k] += track.right[k];
      send.left[k] += static_cast<float>(track.left[k] * i.reverb);
      send.right[k] += static_cast<float>(track.right[k] * i.reverb);
    }
  }
  Room(send, score.room, master);
  if (!score.loop || !options.wrap) return master;
  // Fold everything past the end back onto the start, as the next time round would play it.
  const std::size_t length = song * static_cast<std::size_t>(options.repeats);
  // The modulo lets a tail longer than the song wrap more than once: with 1000 frames, frame 3200
  // lands on 200.
  Channels looped(length);
  for (std::size_t k = 0; k < frames; ++k) {
    looped.left[k % length] += master.left[k];
    looped.right[k % length] += master.right[k];
  }
  return looped;
}

Rendered Render(const Score& score) {
  Channels mix = Mix(score);
  double peak = 0;
  std::size_t last = 0;
  for (std::size_t k = 0; k < mix.Frames(); ++k)
    peak = std::max({peak, std::abs(static_cast<double>(mix.left[k])), std::abs(static_cast<double>(mix.right[k]))});
  // Also keeps the gain below from dividing by zero.
  if (peak < 1e-9) throw std::runtime_error("the score renders silence");
  std::size_t frames = mix.Frames();
  if (!score.loop) {
    for (std::size_t k = 0; k < mix.Frames(); ++k)
      if (std::max(std::abs(mix.left[k]), std::abs(mix.right[k])) > kSilence * peak) last = k;
    // The 441 fade frames come after the last loud one, so the fade normally touches only sound
    // already below the threshold.
    frames = std::min(mix.Frames(), last + 1 + FramesOf(kEndFade));
  }
  Rendered out;
  out.rawPeak = peak;
  out.samples.resize(frames * 2);
  // A raw peak of 1.8 and a wanted peak of 0.9 give a gain of 0.5.
  const double gain = std::min(score.peak, 0.98) / peak;
  // A loop gets no fade, since a dip at its end would be heard at the seam.
  const std::size_t fadeFrom = score.loop ? frames : frames - std::min(frames, FramesOf(kEndFade));
  for (std::size_t k = 0; k < frames; ++k) {
    double g = gain;
    if (k >= fadeFrom) g *= static_cast<double>(frames - 1 - k) / static_cast<double>(frames - fadeFrom);
    out.samples[2 * k] = static_cast<std::int16_t>(std::lround(std::clamp(mix.left[k] * g, -1.0, 1.0) * 32767));
    out.samples[2 * k + 1] = static_cast<std::int16_t>(std::lround(std::clamp(mix.right[k] * g, -1.0, 1.0) * 32767));
  }
  return out;
}

}  // namespace synth
