/*
 * Splits recipe text into statements of words, nested by blocks, and gives the readers a cursor,
 * Words, to walk one statement. ParseStatements knows only comments, block words and `end`; what
 * the other words mean is left to the caller. The cursor's typed readers consume a word and throw
 * with file and line when it does not fit, so callers need no error paths of their own.
 */
#include "model/recipe_text.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace bake::model {
namespace {

// Each of these words needs a matching `end`; a line starting with another word stays a plain
// statement.
bool OpensBlock(const std::string& word) { return word == "body" || word == "mesh" || word == "piece"; }

}  // namespace

std::vector<Statement> ParseStatements(const std::string& text, const std::string& file) {
  std::vector<Statement> top;
  std::vector<Statement*> open;  // the blocks being filled, innermost last
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) {
      // '#' starts a comment unless it starts a colour word ("#ff5f9e").
      std::size_t at = 0;
      std::string kept;
      std::istringstream words(line);
      for (std::string w; words >> w;) {
        // In `colour #ff5f9e # pink` the second word is kept as a colour, and the lone # ends the
        // line.
        if (w[0] == '#' && (w.size() == 1 || !std::isxdigit(static_cast<unsigned char>(w[1])) || (w.size() != 4 && w.size() != 7))) break;
        kept += (at++ ? " " : "") + w;
      }
      line = kept;
    }
    Statement s;
    s.line = number;
    std::istringstream words(line);
    for (std::string w; words >> w;) s.words.push_back(w);
    // Blank and comment-only lines stop here, so a stored statement has at least one word and
    // `words[0]` can be read freely.
    if (s.words.empty()) continue;
    std::vector<Statement>& into = open.empty() ? top : open.back()->body;
    if (s.words[0] == "end") {
      if (s.words.size() != 1) throw std::runtime_error(fmt::format("{}:{}: `end` takes nothing after it", file, number));
      if (open.empty()) throw std::runtime_error(fmt::format("{}:{}: `end` without a block to close", file, number));
      open.pop_back();
      continue;
    }
    s.block = OpensBlock(s.words[0]);
    into.push_back(std::move(s));
    // The pointer stays valid while the block is open: new lines go into the innermost body, so
    // the vector holding this statement does not grow until `end` pops it.
    if (into.back().block) open.push_back(&into.back());
  }
  if (!open.empty())
    throw std::runtime_error(fmt::format("{}:{}: `{}` is never closed with `end`", file, open.back()->line, open.back()->words[0]));
  return top;
}

bool ParseColour(const std::string& text, glm::vec4& out) {
  if (text.size() != 4 && text.size() != 7) return false;
  if (text[0] != '#') return false;
  for (std::size_t i = 1; i < text.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  auto hex = [&](std::size_t at, std::size_t n) { return float(std::stoi(text.substr(at, n), nullptr, 16)); };
  // Short colours scale one digit by 15, so #f80 gives 1, 0.533, 0. The digits were checked above,
  // so stoi cannot throw.
  if (text.size() == 7) out = {hex(1, 2) / 255, hex(3, 2) / 255, hex(5, 2) / 255, 1};
  else out = {hex(1, 1) / 15, hex(2, 1) / 15, hex(3, 1) / 15, 1};
  return true;
}

const std::string& Words::Peek() const {
  static const std::string none;
  return Done() ? none : s_.words[next_];
}

bool Words::Take(const std::string& word) {
  // A mismatch leaves the cursor in place, which lets callers try one option after another.
  if (Done() || s_.words[next_] != word) return false;
  ++next_;
  return true;
}

void Words::Fail(const std::string& message) const { throw std::runtime_error(fmt::format("{}:{}: {}", file_, s_.line, message)); }

std::string Words::Word(const char* what) {
  if (Done()) Fail(fmt::format("`{}` needs {}", s_.words[0], what));
  return s_.words[next_++];
}

float Words::Number(const char* what) {
  const std::string w = Word(what);
  char* end = nullptr;
  const float v = std::strtof(w.c_str(), &end);
  // The whole word must be used up: "1.5m" stops at the m and fails.
  if (end == w.c_str() || *end != '\0') Fail(fmt::format("{} should be a number, not \"{}\"", what, w));
  return v;
}

int Words::Integer(const char* what) {
  const float v = Number(what);
  if (v != float(int(v))) Fail(fmt::format("{} should be a whole number", what));
  return int(v);
}

glm::vec3 Words::Point(const char* what) {
  // Declared one by one, the reads run in the order x, y, z; as arguments of one call their order
  // would not be fixed.
  const float x = Number(what), y = Number(what), z = Number(what);
  return {x, y, z};
}

glm::vec4 Words::Colour(const char* what) {
  const std::string w = Word(what);
  glm::vec4 c;
  if (!ParseColour(w, c)) Fail(fmt::format("{} should be a colour like #ff5f9e, not \"{}\"", what, w));
  return c;
}

void Words::End() {
  if (!Done()) Fail(fmt::format("`{}` does not take \"{}\"", s_.words[0], s_.words[next_]));
}

}  // namespace bake::model
