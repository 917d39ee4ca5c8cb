#pragma once
// The text of a model recipe as statements: one a line, words split by blanks, '#' to the end of
// the line a comment. A line whose first word opens a block (body, mesh, piece) holds every
// statement up to its matching `end`. Words reads a statement's arguments with errors that name
// the file and line. Any thread.

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace bake::model {

struct Statement {
  int line = 0;
  std::vector<std::string> words;
  std::vector<Statement> body;  // a block's statements
  bool block = false;
};

// Throws std::runtime_error "FILE:LINE: why" for an unclosed block or a stray `end`.
std::vector<Statement> ParseStatements(const std::string& text, const std::string& file);

// Reads one statement's words left to right.
class Words {
 public:
  Words(const Statement& s, const std::string& file) : s_(s), file_(file) {}
  bool Done() const { return next_ >= s_.words.size(); }
  const std::string& Peek() const;
  bool Take(const std::string& word);  // consumes the word when it comes next
  std::string Word(const char* what);
  float Number(const char* what);
  int Integer(const char* what);
  glm::vec3 Point(const char* what);
  glm::vec4 Colour(const char* what);
  // The statement must have nothing left.
  void End();
  // An error at this statement: "FILE:LINE: message".
  [[noreturn]] void Fail(const std::string& message) const;
  int Line() const { return s_.line; }

 private:
  const Statement& s_;
  const std::string& file_;
  std::size_t next_ = 0;
};

// "#ff5f9e" or "#f5e" as 0..1 channels, as written (alpha 1); false when not a colour.
bool ParseColour(const std::string& text, glm::vec4& out);

}  // namespace bake::model
