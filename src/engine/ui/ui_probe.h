#pragma once
// UiProbe: how the playtest tool sees the screen, through the same layout and hit test that
// fingers use.
//
//   Find(name)      a UI object whose name is `name` or whose path ends with "/name"
//                   ("ClaimGold/noThankBtn"); touchable objects on screen first, then any
//                   on screen, then any at all; nullptr when none matches.
//   OnScreen(o)     active, drawn at some alpha, its centre inside the window, and not covered:
//                   the hit test at its centre lands on it (touchables: the touch goes to it;
//                   others: on it, inside it or on something that holds it) or on nothing.
//   AtRest(o)       on screen, and neither its place nor its fade changed since the last frame.
//   Centre(o)       its rect's centre in window pixels (origin bottom left).
//   TextOf(o)       its text, or its descendants' texts joined by spaces, markup removed.
//   Screen()        every visible text and touchable object, in drawing order; Format() gives
//                   one line each: `button Menu/startBtn 540,300 "Start"`.
// Call UiSystem::Layout() first when objects changed since the last frame.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class SceneObject;
class UiSystem;

struct UiProbeEntry {
  std::string kind;  // button, toggle, slider, field, scroll, touch (other handlers), text
  std::string path;  // from the canvas root's children down
  std::string text;
  glm::vec2 centre{0};
};

class UiProbe {
 public:
  explicit UiProbe(UiSystem& ui) : ui_(ui) {}

  SceneObject* Find(std::string_view name) const;
  bool OnScreen(const SceneObject& object) const;
  bool AtRest(const SceneObject& object) const;
  std::optional<glm::vec2> Centre(const SceneObject& object) const;
  std::string TextOf(const SceneObject& object) const;
  std::vector<UiProbeEntry> Screen() const;
  static std::string Format(const std::vector<UiProbeEntry>& entries);

  static bool IsTouchable(const SceneObject& object);

 private:
  UiSystem& ui_;
};

}  // namespace engine
