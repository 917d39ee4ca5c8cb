/*
 * Turns script text into steps line by line: it splits a line into words, looks the first one up
 * in a table that bounds the number of arguments, then reads the arguments as the verb needs them.
 * A bad line adds an error and no step, and parsing goes on, so one pass reports on the whole
 * script. The caller has to look at the errors before using the steps.
 */
#include "script.h"

#include <charconv>
#include <sstream>

namespace playtest {
namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole word must be a number: 1.5 is read, while 1.5s and +5 are refused.
std::optional<double> Number(const std::string& word) {
  double value = 0;
  const auto* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The text after the first `skip` words of `line`.
std::string Rest(const std::string& line, int skip) {
  std::size_t at = 0;
  for (int i = 0; i < skip; ++i) {
    at = line.find_first_not_of(" \t", at);
    at = line.find_first_of(" \t", at);
    if (at == std::string::npos) return {};
  }
  // The remainder keeps its own spacing, which splitting into words would lose: after skipping 2
  // words, `expect Gold 1  200` leaves `1  200` with both spaces.
  at = line.find_first_not_of(" \t", at);
  return at == std::string::npos ? std::string{} : line.substr(at);
}

struct Shape {
  const char* word;
  Verb verb;
  // Counted without the step's own word.
  int minArgs, maxArgs;
};

// TapAt and DragAt have no word here; Parse picks them from the arguments of tap and drag. The
// limit of expect is high because each word of its TEXT counts as an argument.
constexpr Shape kShapes[] = {
    {"wait", Verb::Wait, 1, 1},     {"until", Verb::Until, 1, 2},   {"tap", Verb::Tap, 1, 2},
    {"drag", Verb::Drag, 3, 5},     {"walk", Verb::Walk, 1, 1},     {"expect", Verb::Expect, 1, 999},
    {"absent", Verb::Absent, 1, 1}, {"screen", Verb::Screen, 0, 0}, {"shot", Verb::Shot, 1, 1},
    {"pause", Verb::Pause, 0, 0},   {"resume", Verb::Resume, 0, 0}, {"kill", Verb::Kill, 0, 0},
    {"monkey", Verb::Monkey, 1, 1}, {"stats", Verb::Stats, 1, 1},
};

}  // namespace

Script Parse(const std::string& text) {
  Script script;
  std::istringstream in(text);
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before a line can be skipped, so the reported numbers match the script.
    ++lineNo;
    // std::getline can leave the carriage return of a CRLF ending, which would otherwise end up in
    // the step's source and in TEXT.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto words = Words(line);
    if (words.empty() || words[0][0] == '#') continue;
    const Shape* shape = nullptr;
    for (const auto& s : kShapes)
      if (words[0] == s.word) shape = &s;
    auto fail = [&](std::string message) { script.errors.push_back({lineNo, std::move(message)}); };
    if (!shape) {
      fail("unknown step \"" + words[0] + "\"");
      continue;
    }
    const int args = static_cast<int>(words.size()) - 1;
    if (args < shape->minArgs || args > shape->maxArgs) {
      fail("\"" + words[0] + "\" takes " + std::to_string(shape->minArgs) +
           (shape->maxArgs != shape->minArgs ? " or more" : "") + " argument(s)");
      continue;
    }
    Step step;
    step.line = lineNo;
    step.source = line;
    step.verb = shape->verb;
    // A bad number reports itself and returns false, which stops the && chains below at the first
    // one.
    auto number = [&](int i, double& out) {
      auto n = Number(words[i]);
      if (!n) fail("\"" + words[i] + "\" is not a number");
      out = n.value_or(0);
      return n.has_value();
    };
    bool ok = true;
    switch (step.verb) {
      case Verb::Wait:
      case Verb::Monkey:
      case Verb::Stats: ok = number(1, step.seconds); break;
      case Verb::Until:
        step.name = words[1];
        step.seconds = 60;
        if (args == 2) ok = number(2, step.seconds);
        break;
      case Verb::Tap:
        if (args == 2) {
          step.verb = Verb::TapAt;
          ok = number(1, step.x) && number(2, step.y);
        } else {
          step.name = words[1];
        }
        break;
      case Verb::Drag: {
        // A number where the name would be: a drag from a place on the screen.
        const bool at = args >= 4 && Number(words[1]).has_value();
        // Three arguments always mean a name, even a numeric one: `drag 7 10 20` drags the object
        // 7, while `drag 100 200 0 300` starts at 100, 200.
        step.seconds = 0.3;
        if (at) {
          step.verb = Verb::DragAt;
          ok = number(1, step.x) && number(2, step.y) && number(3, step.dx) && number(4, step.dy);
          if (ok && args == 5) ok = number(5, step.seconds);
        } else if (args == 5) {
          fail("drag NAME takes DX DY and at most a time");
          ok = false;
        } else {
          // With a name, the offset goes into x and y; dx and dy serve only the drag from a place.
          step.name = words[1];
          ok = number(2, step.x) && number(3, step.y);
          if (ok && args == 4) ok = number(4, step.seconds);
        }
        break;
      }
      case Verb::Expect:
        step.name = words[1];
        step.text = Rest(line, 2);
        step.hasText = args >= 2;
        break;
      case Verb::Walk:
      case Verb::Absent:
      case Verb::Shot: step.name = words[1]; break;
      default: break;
    }
    // Steps that take no time keep the default 0 and pass.
    if (ok && step.seconds < 0) {
      fail("a time cannot be negative");
      ok = false;
    }
    if (ok) script.steps.push_back(step);
  }
  return script;
}

}  // namespace playtest
