#pragma once
// What the playtest runner needs of the running game. The game side implements it over the real
// scene, hit test and renderer; the runner only ever touches the game the way a finger would.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace playtest {

struct Target {
  std::string name;
  std::string path;
  bool onScreen = false;  // active, visible and inside the screen, covered or not
  bool atRest = false;    // not moving, scaling or fading
  bool touchable = false;
  // Not covered: a touch at its centre reaches it (a touchable), or nothing drawn above it takes
  // that touch (anything else). `until`, `expect` and `absent` count what is shown and reachable.
  bool reachable = false;
  // In reference layout units, y up, origin bottom left: window pixels over the screen canvas's
  // scale (a 9:16 window spans 1080 x 1920). Fingers and `tap X Y` take the same units.
  glm::vec2 centre{0};
  std::string text;        // its text, or the texts below it
};

class Host {
 public:
  virtual ~Host() = default;
  // One frame of simulated time; drawn only when asked.
  virtual void Frame(bool draw) = 0;
  virtual double FrameSeconds() const = 0;
  // The first on-screen match for NAME (an object's name or the end of its path), else the first
  // match at all; `name` empty in the result when nothing matches.
  virtual Target Find(const std::string& name) = 0;
  virtual std::vector<Target> Touchables() = 0;
  // Every visible text and touchable object, one a line, with centres in the same units.
  virtual std::string Listing() = 0;

  virtual void FingerDown(int finger, glm::vec2 at) = 0;
  virtual void FingerMove(int finger, glm::vec2 at) = 0;
  virtual void FingerUp(int finger, glm::vec2 at) = 0;
  // Pushes the stick toward NAME for one frame; true once the player stands there. False with
  // `error` set when there is no stick or no such place.
  virtual bool WalkToward(const std::string& name, std::string& error) = 0;
  virtual void Stick(glm::vec2 direction) = 0;

  virtual void Pause(bool paused) = 0;
  virtual bool Shot(const std::string& file, std::string& error) = 0;
  // Draws every frame for `seconds`; returns the JSON stats line.
  virtual std::string Stats(double seconds) = 0;
  virtual std::uint64_t UncaughtErrors() const = 0;
  virtual bool QuitRequested() const = 0;
  // A normal quit (the script's end) and a kill (no quit hooks).
  virtual void Quit() = 0;
  virtual void Kill() = 0;
};

}  // namespace playtest
