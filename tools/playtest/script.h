#pragma once
// A playtest script: one step a line. Blank lines and lines starting with '#' are skipped.
//
//   wait S | until NAME [S] | tap NAME | tap X Y | drag NAME DX DY [S] | drag X Y DX DY [S]
//   walk NAME
//   expect NAME [TEXT] | absent NAME | screen | shot FILE.png | pause | resume | kill
//   monkey S | stats S
//
// NAME is an object's name or the end of its path (ClaimGold/noThankBtn). TEXT is the rest of
// the line. Coordinates are in the 1080 x 1920 reference layout, y up.

#include <optional>
#include <string>
#include <vector>

namespace playtest {

enum class Verb { Wait, Until, Tap, TapAt, Drag, DragAt, Walk, Expect, Absent, Screen, Shot, Pause, Resume, Kill, Monkey, Stats };

struct Step {
  int line = 0;
  std::string source;  // the line as written
  Verb verb = Verb::Wait;
  std::string name;    // NAME, FILE or TEXT's owner
  std::string text;    // expect's TEXT
  double seconds = 0;
  double x = 0, y = 0;   // tap X Y, drag NAME DX DY, drag X Y
  double dx = 0, dy = 0; // drag X Y DX DY
  bool hasText = false;
};

struct ParseError {
  int line;
  std::string message;
};

struct Script {
  std::vector<Step> steps;
  std::vector<ParseError> errors;
};

Script Parse(const std::string& text);

}  // namespace playtest
