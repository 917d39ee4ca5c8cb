/*
 * Reads one line of score text from left to right through a shared cursor, pos. The reading
 * methods skip blanks, take what they expect and leave pos just after it, so the order of calls
 * must follow the order of the words. Errors leave as a ScoreError with file, line and column,
 * through Fail for a word already taken or FailAt for a bare offset.
 */
#include <charconv>

#include <fmt/format.h>

#include "synth/score_parser.h"
#include "synth/score_syntax.h"

namespace synth {
namespace {
// The carriage return counts as blank, so lines ending in CR LF read the same as others.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
}  // namespace

namespace {
// A comment starts at a '#' that begins a word, so that a sharp (F#4) is not one.
std::string_view WithoutComment(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || IsBlank(line[i - 1]))) return line.substr(0, i);
  return line;
}
}  // namespace

Line::Line(std::string_view whole, int lineNumber, std::string_view file)
    : text(WithoutComment(whole)), number(lineNumber), file_(file) {}

// Not a pure test: it moves pos past blanks, and the other methods rely on that.
bool Line::AtEnd() {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return pos >= text.size();
}

char Line::PeekChar() { return AtEnd() ? '\0' : text[pos]; }

Word Line::NextWord() {
  if (AtEnd()) FailAt(pos, "the line ends too soon");
  const std::size_t start = pos;
  while (pos < text.size() && !IsBlank(text[pos])) ++pos;
  return {std::string(text.substr(start, pos - start)), number, static_cast<int>(start) + 1};
}

double Line::Number(double low, double high) {
  const Word word = NextWord();
  double value = 0;
  auto [end, error] = std::from_chars(word.text.data(), word.text.data() + word.text.size(), value);
  // The whole word must be used up, so "12x" is refused although it begins with a number.
  if (error != std::errc() || end != word.text.data() + word.text.size())
    Fail(word, fmt::format("expected a number, got '{}'", word.text));
  if (value < low || value > high) Fail(word, fmt::format("{} is outside {:g} to {:g}", word.text, low, high));
  return value;
}

// The order matters: "on" is at index 1.
bool Line::Switch() { return Choice({"off", "on"}) == 1; }

int Line::Choice(std::initializer_list<std::string_view> words) {
  const Word word = NextWord();
  int index = 0;
  for (std::string_view w : words) {
    if (w == word.text) return index;
    ++index;
  }
  std::string list;
  for (std::string_view w : words) list += (list.empty() ? "" : ", ") + std::string(w);
  Fail(word, fmt::format("expected one of {}, got '{}'", list, word.text));
}

void Line::Keyword(std::string_view expected) {
  const Word word = NextWord();
  if (word.text != expected) Fail(word, fmt::format("expected '{}', got '{}'", expected, word.text));
}

// "/N" with dots and a 't', joined by '+': the sum in beats (a quarter note is one beat).
double Line::Length() {
  // Called only to skip blanks; the loop itself reports a line that has ended.
  AtEnd();
  const std::size_t start = pos;
  double beats = 0;
  for (bool first = true;; first = false) {
    // The slash is required on the first part only, so "/4+8" equals "/4+/8", 1.5 beats.
    if (pos < text.size() && text[pos] == '/') ++pos;
    else if (first) FailAt(start, "expected a length such as /4");
    int divisor = 0;
    const char* from = text.data() + pos;
    auto [end, error] = std::from_chars(from, text.data() + text.size(), divisor);
    // A power of two shares no bit with the number below it: 8 & 7 is 0, but 6 & 5 is 4, so 6 is
    // refused.
    if (error != std::errc() || end == from || (divisor & (divisor - 1)) != 0 || divisor < 1 || divisor > 64)
      FailAt(pos, "a length is /1, /2, /4, /8, /16, /32 or /64");
    pos += static_cast<std::size_t>(end - from);
    // Each dot adds half of the previous addition: "/4.." is 1 + 0.5 + 0.25 beats.
    double part = 4.0 / divisor, add = part;
    while (pos < text.size() && text[pos] == '.') beats += (add /= 2), ++pos;
    if (pos < text.size() && text[pos] == 't') part *= 2.0 / 3.0, ++pos;
    beats += part;
    // Stops at the first character that does not belong to the length and leaves it for the caller
    // to read.
    if (pos >= text.size() || text[pos] != '+') break;
    ++pos;
  }
  return beats;
}

void Line::ExpectEnd() {
  if (AtEnd()) return;
  const Word word = NextWord();
  Fail(word, fmt::format("unexpected '{}'", word.text));
}

// The line number comes from the word, not from this object.
void Line::Fail(const Word& at, const std::string& why) const {
  throw ScoreError(fmt::format("{}:{}:{}: {}", file_, at.line, at.column, why));
}

void Line::FailAt(std::size_t offset, const std::string& why) const {
  throw ScoreError(fmt::format("{}:{}:{}: {}", file_, number, offset + 1, why));
}

}  // namespace synth
