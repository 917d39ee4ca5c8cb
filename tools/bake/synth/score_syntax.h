#pragma once
// The pieces of score syntax below statements: a line's words and numbers, and the note and
// drum lines of a part. Every failure throws ScoreError naming file, line and column.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "synth/score.h"

namespace synth {

struct Word {
  std::string text;
  int line = 0, column = 0;
};

// One line of a score, comment removed, read left to right.
class Line {
 public:
  Line(std::string_view text, int number, std::string_view file);

  bool AtEnd();  // skips blanks first
  char PeekChar();
  Word NextWord();  // up to the next blank; fails at the end of the line
  double Number(double low, double high);
  bool Switch();  // on / off
  int Choice(std::initializer_list<std::string_view> words);
  void Keyword(std::string_view word);
  double Length();  // a written length ("/8."), in beats
  void ExpectEnd();

  [[noreturn]] void Fail(const Word& at, const std::string& why) const;
  [[noreturn]] void FailAt(std::size_t offset, const std::string& why) const;

  // For the note readers: the text and the read position.
  std::string_view text;
  std::size_t pos = 0;
  int number = 0;

 private:
  std::string_view file_;
};

// The running state of one label's lines in a part.
struct LineState {
  double cursor = 0, length = 1, velocity = 0.8;
  int octave = 4;
};

struct Context {
  int beatsPerBar = 4;
  double gridBeats = 0.25;
  std::optional<double> partBeats;  // the part's declared length
};

// The notes of the rest of `line`, from state.cursor on, for instrument `instrument`.
std::vector<Note> ReadNoteLine(Line& line, LineState& state, const Context& context, int instrument);
std::vector<Note> ReadDrumLine(Line& line, LineState& state, const Context& context, int instrument);

}  // namespace synth
