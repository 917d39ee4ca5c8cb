/*
 * Turns the note and drum text of a part line into notes whose beats count from the start of the
 * part. ReadNoteLine and ReadDrumLine look at one character to pick a case, and the small readers
 * above them each consume their piece by advancing the shared `line.pos`. Time lives in
 * `state.cursor`, which outlasts the call, so the next line of the same label goes on where this
 * one stopped. The repeat segment is local to a call, so '*' cannot reach back into an earlier
 * line. Mistakes leave through FailAt, which throws.
 */
#include "synth/score_syntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "synth/score_parser.h"

namespace synth {
namespace {

// Slack in beats for comparing cursors: sums of lengths such as triplets are floating point and
// may land a hair beside the exact beat.
constexpr double kEpsilon = 1e-6;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The intervals are semitones above the root, lowest first; ninths count past the octave, so they
// are 14 rather than 2.
struct ChordName {
  std::string_view name;
  std::vector<int> intervals;
};
// Built once and never changed, so ChordPitches may keep a pointer to an entry. The empty name
// makes a bare root such as "@C" a major chord.
const std::vector<ChordName>& ChordNames() {
  static const std::vector<ChordName> names = {
      {"", {0, 4, 7}},          {"maj", {0, 4, 7}},        {"m", {0, 3, 7}},
      {"7", {0, 4, 7, 10}},     {"maj7", {0, 4, 7, 11}},   {"m7", {0, 3, 7, 10}},
      {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},      {"9", {0, 4, 7, 10, 14}},
      {"maj9", {0, 4, 7, 11, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"add9", {0, 4, 7, 14}},
      {"sus2", {0, 2, 7}},      {"sus4", {0, 5, 7}},       {"dim", {0, 3, 6}},
      {"aug", {0, 4, 8}},
  };
  return names;
}

// A letter with its sharps and flats, as semitones above C; nothing when no letter is here.
std::optional<int> ReadPitchClass(Line& line) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  const char c = line.pos < line.text.size() ? line.text[line.pos] : '\0';
  if (c < 'A' || c > 'G') return std::nullopt;
  int semitone = kSemitones[c - 'A'];
  ++line.pos;
  // Accidentals add up and are not wrapped to 0..11, so the octave stays the written one: "Cb4"
  // gives -1 and ends as pitch 59, the same as B3.
  while (line.pos < line.text.size() && (line.text[line.pos] == '#' || line.text[line.pos] == 'b'))
    semitone += line.text[line.pos++] == '#' ? 1 : -1;
  return semitone;
}

int ReadInteger(Line& line, const char* what) {
  const std::size_t start = line.pos;
  int value = 0;
  const char* first = line.text.data() + line.pos;
  const char* last = line.text.data() + line.text.size();
  auto [end, error] = std::from_chars(first, last, value);
  // A number too large for an int fails here just like a missing one. A minus sign is accepted, so
  // callers check the range themselves.
  if (error != std::errc() || end == first) line.FailAt(start, fmt::format("expected {}", what));
  line.pos += static_cast<std::size_t>(end - first);
  return value;
}

double ReadPitch(Line& line) {
  const std::size_t start = line.pos;
  auto semitone = ReadPitchClass(line);
  if (!semitone) line.FailAt(start, "expected a pitch such as C4, F#3 or Bb5");
  const int octave = ReadInteger(line, "an octave after the pitch letter");
  // C4 is 12 * 5 + 0 = 60 and F#3 is 12 * 4 + 6 = 54; the limits below are therefore C0 and C9.
  const double pitch = 12.0 * (octave + 1) + *semitone;
  if (pitch < 12 || pitch > 120) line.FailAt(start, "the pitch is out of range");
  return pitch;
}

// An optional written length; keeps `length` when none is here.
void ReadOptionalLength(Line& line, double& length) {
  // Callers pass `state.length`, so a length written here also holds for the notes after it.
  if (line.pos < line.text.size() && line.text[line.pos] == '/') length = line.Length();
}

std::vector<double> ChordPitches(Line& line, int octave) {
  const std::size_t start = line.pos;
  auto root = ReadPitchClass(line);
  if (!root) line.FailAt(start, "expected a chord root such as C, F# or Bb after '@'");
  std::size_t end = line.pos;
  // The chord name runs to a blank, '/' or '^'. `line.pos` stays at its start until the name is
  // found, so that an unknown name is reported at its own column.
  while (end < line.text.size() && !IsBlank(line.text[end]) && line.text[end] != '/' && line.text[end] != '^')
    ++end;
  const std::string_view quality = line.text.substr(line.pos, end - line.pos);
  const ChordName* chord = nullptr;
  for (const auto& name : ChordNames())
    if (name.name == quality) chord = &name;
  if (!chord) line.FailAt(line.pos, fmt::format("unknown chord name '{}'", quality));
  line.pos = end;
  std::vector<double> pitches;
  for (int interval : chord->intervals) pitches.push_back(12.0 * (octave + 1) + *root + interval);
  if (line.pos < line.text.size() && line.text[line.pos] == '^') {
    ++line.pos;
    const int inversion = ReadInteger(line, "an inversion number after '^'");
    // The count must stay below the number of notes, because the loop below indexes that many
    // pitches.
    if (inversion < 0 || inversion >= static_cast<int>(pitches.size()))
      line.FailAt(line.pos - 1, "the inversion is larger than the chord");
    // Lifts the lowest notes by an octave. "@F^1" at octave 4 starts as 65 69 72, becomes 77 69
    // 72, and is sorted to 69 72 77.
    for (int i = 0; i < inversion; ++i) pitches[static_cast<std::size_t>(i)] += 12;
  }
  std::sort(pitches.begin(), pitches.end());
  return pitches;
}

void CheckBar(Line& line, const LineState& state, const Context& context) {
  const double into = std::fmod(state.cursor, context.beatsPerBar);
  // Both ends are tested because a cursor just short of a bar leaves a remainder close to the
  // whole bar, not close to zero.
  if (into > kEpsilon && into < context.beatsPerBar - kEpsilon)
    line.FailAt(line.pos, fmt::format("bar line at beat {:g} of its bar, which has {}", into,
                                      context.beatsPerBar));
}

// "*N": the notes since `segment` (and the time since `segmentStart`) played N times in all.
void Repeat(Line& line, LineState& state, std::vector<Note>& notes, std::size_t& segment,
            double& segmentStart) {
  const std::size_t at = line.pos++;
  const int times = ReadInteger(line, "a count after '*'");
  if (times < 1 || times > 256) line.FailAt(at, "a repeat count must be 1 to 256");
  // The span comes from the cursor, not from the notes, so rests at the end of the segment are
  // repeated too. "C4 E4 *3" from beat 0 has span 2: copies start at beats 2, 3, 4 and 5, and the
  // cursor ends at 6.
  const double span = state.cursor - segmentStart;
  // Fixed before copying, since `notes` grows inside the loop and copies must not be copied again.
  const std::size_t end = notes.size();
  for (int k = 1; k < times; ++k)
    for (std::size_t i = segment; i < end; ++i) {
      Note copy = notes[i];
      copy.beat += span * k;
      notes.push_back(copy);
    }
  state.cursor += span * (times - 1);
  // The next '*' starts from here and does not repeat what this one already played.
  segment = notes.size();
  segmentStart = state.cursor;
}

// Applies only when the part declares its bars. A shorter line is fine, as the layout then uses
// the declared length.
void CheckFits(Line& line, const LineState& state, const Context& context) {
  if (context.partBeats && state.cursor > *context.partBeats + kEpsilon)
    line.FailAt(line.text.size(), fmt::format("the line runs to beat {:g}, past the part's {:g} beats",
                                              state.cursor, *context.partBeats));
}

}  // namespace

std::vector<Note> ReadNoteLine(Line& line, LineState& state, const Context& context, int instrument) {
  std::vector<Note> notes;
  std::size_t segment = 0;
  double segmentStart = state.cursor;
  // The pitches of a chord share one start beat; the cursor moves once, after all of them.
  auto add = [&](const std::vector<double>& pitches) {
    for (double pitch : pitches) notes.push_back({instrument, state.cursor, state.length, pitch, state.velocity});
    state.cursor += state.length;
  };
  while (!line.AtEnd()) {
    const char c = line.PeekChar();
    const std::size_t at = line.pos;
    if (c == '|') {
      CheckBar(line, state, context);
      ++line.pos;
      segment = notes.size();
      segmentStart = state.cursor;
    } else if (c == '*') {
      Repeat(line, state, notes, segment, segmentStart);
    } else if (c == 'r') {
      ++line.pos;
      ReadOptionalLength(line, state.length);
      state.cursor += state.length;
    } else if (c == 'v' || c == 'o') {
      ++line.pos;
      // A missing blank gives npos, which is larger than any size, so the minimum becomes the end
      // of the line.
      const std::size_t end = std::min(line.text.find_first_of(" \t\r", line.pos), line.text.size());
      double value = 0;
      auto [last, error] = std::from_chars(line.text.data() + line.pos, line.text.data() + end, value);
      // The number must fill the whole word, so "o3/4" is refused.
      if (error != std::errc() || last != line.text.data() + end)
        line.FailAt(at, c == 'v' ? "expected a velocity such as v0.7" : "expected an octave such as o3");
      if (c == 'v' && (value < 0 || value > 1)) line.FailAt(at, "a velocity is between 0 and 1");
      // The octave set here serves '@' chords only; written pitches carry their own.
      if (c == 'o' && (value < 0 || value > 8 || value != std::floor(value))) line.FailAt(at, "an octave is 0 to 8");
      if (c == 'v') state.velocity = value;
      else state.octave = static_cast<int>(value);
      line.pos = end;
    } else if (c == '[') {
      ++line.pos;
      std::vector<double> pitches;
      while (!line.AtEnd() && line.PeekChar() != ']') pitches.push_back(ReadPitch(line));
      // The loop stops at the end of the line or at ']'; the end must be ruled out before stepping
      // over the bracket.
      if (line.AtEnd()) line.FailAt(at, "the chord has no ']'");
      if (pitches.empty()) line.FailAt(at, "the chord is empty");
      ++line.pos;
      ReadOptionalLength(line, state.length);
      add(pitches);
    } else if (c == '@') {
      ++line.pos;
      const auto pitches = ChordPitches(line, state.octave);
      ReadOptionalLength(line, state.length);
      add(pitches);
    } else {
      const double pitch = ReadPitch(line);
      ReadOptionalLength(line, state.length);
      add({pitch});
    }
    // Stops run-together notes: "C4E4" reads C4 and then fails at the 'E'.
    if (line.pos < line.text.size() && !IsBlank(line.text[line.pos]) && line.text[line.pos] != '|')
      line.FailAt(line.pos, fmt::format("unexpected '{}' after the note", line.text[line.pos]));
  }
  CheckFits(line, state, context);
  return notes;
}

// Uses only the cursor of `state`. With grid 16 a step is 0.25 beats, so "x...x..." hits at beats
// 0 and 1 and ends at 2.
std::vector<Note> ReadDrumLine(Line& line, LineState& state, const Context& context, int instrument) {
  std::vector<Note> notes;
  std::size_t segment = 0;
  double segmentStart = state.cursor;
  while (!line.AtEnd()) {
    const char c = line.PeekChar();
    if (c == '|') {
      CheckBar(line, state, context);
      ++line.pos;
      segment = notes.size();
      segmentStart = state.cursor;
    } else if (c == '*') {
      Repeat(line, state, notes, segment, segmentStart);
    } else if (c == 'x' || c == 'X' || c == 'o' || c == '.' || c == '-') {
      const double velocity = c == 'X' ? 1.0 : c == 'x' ? 0.8 : c == 'o' ? 0.45 : 0.0;
      // Silent steps add no note but still move the cursor. Drum notes carry pitch 0.
      if (velocity > 0) notes.push_back({instrument, state.cursor, context.gridBeats, 0, velocity});
      state.cursor += context.gridBeats;
      ++line.pos;
    } else {
      line.FailAt(line.pos, fmt::format("'{}' is not a drum step (x X o . - | *N)", c));
    }
  }
  CheckFits(line, state, context);
  return notes;
}

}  // namespace synth
