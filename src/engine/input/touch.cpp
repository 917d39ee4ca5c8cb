#include "engine/input/touch.h"

#include <algorithm>

namespace engine {

void Input::FingerDown(std::int64_t fingerId, glm::vec2 position) { reports_.push_back({Report::Down, fingerId, position}); }
void Input::FingerMove(std::int64_t fingerId, glm::vec2 position) { reports_.push_back({Report::Move, fingerId, position}); }
void Input::FingerUp(std::int64_t fingerId, glm::vec2 position) { reports_.push_back({Report::Up, fingerId, position}); }
void Input::CancelAll() { reports_.push_back({Report::Cancel, 0, {}}); }

void Input::BeginFrame() {
  // Fingers that ended last frame are gone; the rest hold still unless a report moves them.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.delta = {0, 0};
  }
  auto find = [this](std::int64_t id) {
    return std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; });
  };
  for (const Report& r : reports_) {
    auto it = find(r.fingerId);
    switch (r.kind) {
      case Report::Down:
        if (it == touches_.end()) {
          touches_.push_back({r.fingerId, r.position, {0, 0}, TouchPhase::Began});
        } else {
          it->delta += r.position - it->position;
          it->position = r.position;
        }
        break;
      case Report::Move:
        if (it != touches_.end()) {
          it->delta += r.position - it->position;
          it->position = r.position;
          if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
        }
        break;
      case Report::Up:
        if (it != touches_.end()) {
          it->delta += r.position - it->position;
          it->position = r.position;
          it->phase = TouchPhase::Ended;  // a tap that began and ended in one frame still ends
        }
        break;
      case Report::Cancel:
        for (Touch& t : touches_) t.phase = TouchPhase::Canceled;
        break;
    }
  }
  reports_.clear();
}

}  // namespace engine
