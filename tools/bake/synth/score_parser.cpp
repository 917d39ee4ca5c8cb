// The score format. A score is plain text, one statement a line; a word starting with '#'
// starts a comment that runs to the end of the line.
//
//   tempo 116            quarter notes a minute (default 120)
//   meter 4              beats in a bar (default 4); bar lines are checked against it
//   swing 0.12           0..0.3: how much later than halfway each off-beat eighth falls
//   loop on              the sound loops: it lasts exactly the song, tails wrap to its start
//   kind music           music or sound (default): how the game files it
//   peak 0.85            the peak after rendering, at most 0.98 (default 0.9)
//   room 0.6             size of the shared reverb, 0..1
//
//   instrument lead [like other]       an instrument, optionally starting as a copy
//     wave square        sine square saw triangle noise | kick snare hat openhat clap (drums)
//     width 0.3          square duty cycle
//     adsr 0.01 0.2 0.6 0.3              attack, decay (s), sustain level, release (s)
//     filter lowpass 1800 [q 1.2] [env 2500]    also highpass, bandpass; env: Hz at full envelope
//     vibrato 5.5 12 [0.2]               rate (Hz), depth (cents), delay (s)
//     detune 8           a second oscillator, cents apart
//     fm 3.5 2.0 [0.4]   sine phase modulation: ratio, index, index decay (s)
//     transpose -12      semitones (for drums: their tuning)
//     volume 0.5  pan -0.3  gate 0.9  reverb 0.2
//     echo /8. 0.35 0.25                 delay (a length, or seconds), feedback, mix
//     length 1.2         drums only: scales the natural decay
//   end
//
//   part verse [bars 4]                a section; its lines all start at its start
//     grid 16            the step of drum lines (default 16: sixteenth notes)
//     lead: E5/8 G5 A5/4 | [C5 E5]/2 r/4 @Am7/4 *2
//     kick: x...x...x..xx... *4
//   end
//   song intro verse verse chorus       the order of parts (default: as written, once)
//
// Note lines (tonal instruments). Lines of one label in a part follow each other.
//   C4 F#3 Bb5           a pitch: letter, sharps (#) or flats (b), octave; C4 is middle C
//   /4  /8.  /2+8  /8t   length: 1 whole, 2 half, 4 quarter ... '.' dotted, 't' triplet, '+'
//                        adds; it sticks until changed (a line starts with /4)
//   r/4                  a rest;  [C4 E4 G4]/2  a chord
//   @Am7/1  @F^1/2       a chord by name, rooted at the chord octave; ^N: Nth inversion.
//                        Names: maj m 7 maj7 m7 6 m6 9 maj9 m9 add9 sus2 sus4 dim aug
//   o3                   chord octave (default 4);  v0.6  velocity (default 0.8)
//   |                    a bar line: must fall on a bar
//   *N                   plays what came since the last bar line (or *N) N times in all
// Drum lines: one character a grid step: x hit, X accent, o soft, . or - nothing; | and *N too.
#include "synth/score_parser.h"

#include <cmath>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "synth/score_syntax.h"

namespace synth {
namespace {

struct PartDef {
  std::string name;
  std::optional<double> beats;  // from "bars"
  double written = 0;           // the longest line
  std::vector<Note> notes;      // beats from the part's start
};

class Parser {
 public:
  Parser(std::string_view text, std::string_view file) : text_(text), file_(file) {}

  Score Run() {
    std::size_t start = 0;
    int number = 0;
    while (start <= text_.size()) {
      const std::size_t end = std::min(text_.find('\n', start), text_.size());
      ++number;
      Line line(text_.substr(start, end - start), number, file_);
      if (!line.AtEnd()) Statement(line);
      start = end + 1;
    }
    if (inInstrument_ || inPart_) Fail(blockLine_, 1, "this block has no 'end'");
    return Layout(number);
  }

 private:
  [[noreturn]] void Fail(int line, int column, const std::string& why) const {
    throw ScoreError(fmt::format("{}:{}:{}: {}", file_, line, column, why));
  }

  void Statement(Line& line) {
    if (inInstrument_) return InstrumentStatement(line);
    if (inPart_) return PartStatement(line);
    const Word word = line.NextWord();
    if (word.text == "tempo") score_.tempo = line.Number(20, 400);
    else if (word.text == "meter") score_.beatsPerBar = static_cast<int>(line.Number(1, 16));
    else if (word.text == "swing") score_.swing = line.Number(0, 0.3);
    else if (word.text == "loop") score_.loop = line.Switch();
    else if (word.text == "kind") score_.music = line.Choice({"sound", "music"}) == 1;
    else if (word.text == "peak") score_.peak = line.Number(0.01, 0.98);
    else if (word.text == "room") score_.room = line.Number(0, 1);
    else if (word.text == "instrument") return BeginInstrument(line);
    else if (word.text == "part") return BeginPart(line);
    else if (word.text == "song") {
      while (!line.AtEnd()) song_.push_back(line.NextWord());
      return;
    } else line.Fail(word, fmt::format("unknown statement '{}'", word.text));
    line.ExpectEnd();
  }

  void BeginInstrument(Line& line) {
    const Word name = line.NextWord();
    if (InstrumentIndex(name.text)) line.Fail(name, fmt::format("instrument '{}' is defined twice", name.text));
    Instrument instrument;
    if (!line.AtEnd()) {
      line.Keyword("like");
      const Word other = line.NextWord();
      auto index = InstrumentIndex(other.text);
      if (!index) line.Fail(other, fmt::format("no instrument '{}' before this one", other.text));
      instrument = score_.instruments[*index];
    }
    instrument.name = name.text;
    score_.instruments.push_back(instrument);
    inInstrument_ = true;
    blockLine_ = name.line;
  }

  void InstrumentStatement(Line& line) {
    Instrument& i = score_.instruments.back();
    const Word word = line.NextWord();
    if (word.text == "end") inInstrument_ = false;
    else if (word.text == "wave") i.wave = static_cast<Wave>(line.Choice(
        {"sine", "square", "saw", "triangle", "noise", "kick", "snare", "hat", "openhat", "clap"}));
    else if (word.text == "width") i.width = line.Number(0.05, 0.95);
    else if (word.text == "adsr") {
      i.attack = line.Number(0, 10);
      i.decay = line.Number(0, 10);
      i.sustain = line.Number(0, 1);
      i.release = line.Number(0, 10);
    } else if (word.text == "filter") {
      i.filter = static_cast<FilterKind>(line.Choice({"none", "lowpass", "highpass", "bandpass"}));
      if (i.filter != FilterKind::None) i.cutoff = line.Number(20, 20000);
      while (!line.AtEnd()) {
        const int option = line.Choice({"q", "env"});
        if (option == 0) i.q = line.Number(0.3, 20);
        else i.filterEnv = line.Number(-20000, 20000);
      }
    } else if (word.text == "vibrato") {
      i.vibratoRate = line.Number(0, 20);
      i.vibratoCents = line.Number(0, 200);
      i.vibratoDelay = line.AtEnd() ? 0 : line.Number(0, 10);
    } else if (word.text == "detune") i.detuneCents = line.Number(0, 100);
    else if (word.text == "fm") {
      i.fmRatio = line.Number(0.01, 32);
      i.fmIndex = line.Number(0, 20);
      i.fmDecay = line.AtEnd() ? 0 : line.Number(0, 10);
    } else if (word.text == "transpose") i.transpose = line.Number(-48, 48);
    else if (word.text == "volume") i.volume = line.Number(0, 4);
    else if (word.text == "pan") i.pan = line.Number(-1, 1);
    else if (word.text == "gate") i.gate = line.Number(0.05, 1);
    else if (word.text == "reverb") i.reverb = line.Number(0, 1);
    else if (word.text == "length") i.drumDecay = line.Number(0.1, 4);
    else if (word.text == "echo") {
      i.echoSeconds = line.PeekChar() == '/' ? line.Length() * score_.SecondsPerBeat()
                                             : line.Number(0.01, 2);
      i.echoFeedback = line.Number(0, 0.95);
      i.echoMix = line.Number(0, 1);
    } else line.Fail(word, fmt::format("unknown instrument setting '{}'", word.text));
    line.ExpectEnd();
  }

  void BeginPart(Line& line) {
    const Word name = line.NextWord();
    if (parts_.count(name.text)) line.Fail(name, fmt::format("part '{}' is defined twice", name.text));
    PartDef part{name.text, std::nullopt, 0, {}};
    if (!line.AtEnd()) {
      line.Keyword("bars");
      part.beats = line.Number(1, 1000) * score_.beatsPerBar;
    }
    line.ExpectEnd();
    order_.push_back(name.text);
    current_ = &parts_.emplace(name.text, std::move(part)).first->second;
    lines_.clear();
    grid_ = 16;
    inPart_ = true;
    blockLine_ = name.line;
  }

  void PartStatement(Line& line) {
    const Word word = line.NextWord();
    if (word.text == "end") {
      line.ExpectEnd();
      inPart_ = false;
      return;
    }
    if (word.text == "grid") {
      grid_ = static_cast<int>(line.Number(1, 64));
      return line.ExpectEnd();
    }
    if (word.text.empty() || word.text.back() != ':') line.Fail(word, fmt::format("unknown part statement '{}'", word.text));
    const std::string label = word.text.substr(0, word.text.size() - 1);
    const auto index = InstrumentIndex(label);
    if (!index) line.Fail(word, fmt::format("no instrument '{}'", label));
    LineState& state = lines_[label];
    const bool drum = IsDrum(score_.instruments[*index].wave);
    const Context context{score_.beatsPerBar, 4.0 / grid_, current_->beats};
    std::vector<Note> notes = drum ? ReadDrumLine(line, state, context, *index)
                                   : ReadNoteLine(line, state, context, *index);
    current_->written = std::max(current_->written, state.cursor);
    current_->notes.insert(current_->notes.end(), notes.begin(), notes.end());
  }

  std::optional<std::size_t> InstrumentIndex(const std::string& name) const {
    for (std::size_t i = 0; i < score_.instruments.size(); ++i)
      if (score_.instruments[i].name == name) return i;
    return std::nullopt;
  }

  Score Layout(int lastLine) {
    if (order_.empty()) Fail(lastLine, 1, "the score has no part");
    if (song_.empty())
      for (const auto& name : order_) song_.push_back({name, lastLine, 1});
    for (const Word& name : song_) {
      auto it = parts_.find(name.text);
      if (it == parts_.end()) Fail(name.line, name.column, fmt::format("no part '{}'", name.text));
      const PartDef& part = it->second;
      for (Note note : part.notes) {
        note.beat += score_.lengthBeats;
        score_.notes.push_back(note);
      }
      score_.lengthBeats += part.beats.value_or(part.written);
    }
    if (score_.lengthBeats <= 0) Fail(lastLine, 1, "the song is empty");
    return score_;
  }

  std::string_view text_;
  std::string file_;
  Score score_;
  std::map<std::string, PartDef> parts_;
  std::vector<std::string> order_;
  std::vector<Word> song_;
  std::map<std::string, LineState> lines_;
  PartDef* current_ = nullptr;
  int grid_ = 16;
  int blockLine_ = 0;  // where the open block began
  bool inInstrument_ = false, inPart_ = false;
};

}  // namespace

Score ParseScore(std::string_view text, std::string_view fileName) {
  return Parser(text, fileName).Run();
}

}  // namespace synth
