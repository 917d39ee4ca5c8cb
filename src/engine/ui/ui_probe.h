#pragma once
// UiProbe: how the playtest tool sees the screen, through the same layout and hit test that
// fingers use.
//
// What draws an object is its own graphics or, when it has none, the graphics it holds (a
// counter's root draws through its pill and number).
//
//   Shown(o)        active, faded above 0.01, its centre inside the window, and drawn: some of
//                   what draws it is placed at an alpha above 0.01 (a touchable needs no
//                   graphic). Covered or not.
//   Reachable(o)    touchables: the touch at its centre goes to it. Others: no touchable drawn
//                   above it takes that touch; what takes it lies beneath the first of what draws
//                   it (later in the same canvas, or in a canvas drawn later, is above) or is
//                   something it holds. A touchable backdrop beneath a text does not cover it.
//   OnScreen(o)     shown and reachable.
//   AtRest(o)       shown, and nothing that draws it moved or faded since the last frame (a
//                   touchable that draws nothing: shown is all that is known). Cover does not
//                   matter, so a covered object can be at rest.
//   Find(name)      a UI object whose name is `name` or whose path ends with "/name"
//                   ("ClaimGold/noThankBtn"); touchable objects on screen first, then any
//                   on screen, then any at all; nullptr when none matches.
//   Centre(o)       its rect's centre in window pixels (origin bottom left); none without a
//                   RectTransform or outside every canvas.
//   TextOf(o)       its text, or its descendants' texts joined by spaces, markup removed; a
//                   slider's value ("0.5") or a toggle's state ("on", "off") comes first.
//   Screen()        every text and touchable object on screen, in drawing order; Format() gives
//                   one line each: `button Menu/startBtn 540,300 "Start"`.
// Call UiSystem::Layout() first when objects changed since the last frame: the answers read
// its last lists, whose pointers the end of a frame may leave dangling. Main thread only.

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

  bool Shown(const SceneObject& object) const;
  bool Reachable(const SceneObject& object) const;
  bool OnScreen(const SceneObject& object) const;
  bool AtRest(const SceneObject& object) const;
  SceneObject* Find(std::string_view name) const;
  std::optional<glm::vec2> Centre(const SceneObject& object) const;
  std::string TextOf(const SceneObject& object) const;
  std::vector<UiProbeEntry> Screen() const;
  static std::string Format(const std::vector<UiProbeEntry>& entries);

  static bool IsTouchable(const SceneObject& object);

 private:
  UiSystem& ui_;
};

}  // namespace engine
