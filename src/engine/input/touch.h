#pragma once
// Touches: every finger on the screen this frame. The platform (or the playtest tool) reports
// raw finger events; Input turns them into per-frame touches. The mouse is one finger.
// Positions are in window pixels with the origin at the bottom left. Main thread only.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  std::int64_t fingerId = 0;
  glm::vec2 position{0};
  glm::vec2 delta{0};  // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Raw reports, in the order they happened.
  void FingerDown(std::int64_t fingerId, glm::vec2 position);
  void FingerMove(std::int64_t fingerId, glm::vec2 position);
  void FingerUp(std::int64_t fingerId, glm::vec2 position);
  void CancelAll();

  // Called once at the start of each frame: applies the reports since the last frame.
  void BeginFrame();
  const std::vector<Touch>& Touches() const { return touches_; }

  // The window's size in pixels and its density, set by the platform.
  glm::ivec2 screenSize{1080, 1920};
  float dpi = 160;

 private:
  struct Report {
    enum Kind { Down, Move, Up, Cancel } kind;
    std::int64_t fingerId;
    glm::vec2 position;
  };
  std::vector<Report> reports_;
  std::vector<Touch> touches_;
};

}  // namespace engine
