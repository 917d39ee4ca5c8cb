#pragma once
// Effects over whole channel buffers: an echo per instrument and the room every instrument
// sends to. Both are linear and time-invariant, so a looping render may fold their tails back
// onto its start. Each fills buffers that are long enough for its tail (see the *Seconds helpers).

#include <vector>

namespace synth {

// Left and right, the same length.
struct Channels {
  std::vector<float> left, right;
  explicit Channels(std::size_t frames = 0) : left(frames), right(frames) {}
  std::size_t Frames() const { return left.size(); }
};

// Adds repeats `seconds` apart, each `feedback` times the last, at `mix` of the dry level. The
// right side lags a little more, for width.
void Echo(Channels& sound, double seconds, double feedback, double mix);
double EchoTailSeconds(double seconds, double feedback);

// Adds the room's answer to `send` into `out`. `size` is 0..1.
void Room(const Channels& send, double size, Channels& out);
// How long the room of `size` rings on after its input stops (to -80 dB).
double RoomTailSeconds(double size);

}  // namespace synth
