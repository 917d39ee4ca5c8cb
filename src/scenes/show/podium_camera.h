#pragma once
// The podium shot. At the results the table hangs from the top of a portrait screen and the
// banner ad sits at its bottom; the contestants on the podium (steps and floor spots) and their
// name tags must all stand in the band between. FramePodium finds the nearest camera spot, at a
// fixed downward tilt and straight down the podium's centre line, that puts the spots in use
// there for a screen shape and the results lens. PodiumCamera keeps the results point on that
// spot as the screen's shape and the number of contestants on the podium change (the round's
// camera follows the point's position; its turn is taken once, so the turn never changes).
// Everything is in the lobby's own frame (lobby_layout.h). Main thread.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace scenes::show {

inline constexpr glm::vec3 kPodiumTurn{8, 270, 0};
inline constexpr float kResultsFov = 110;  // the lens the round zooms to for the results

// The part of the screen, in normalised device y (-1 bottom, 1 top), that the result table of
// `rows` rows and the banner ad leave free, for a screen of `aspect` (width over height).
struct ScreenBand {
  float bottom, top;
};
ScreenBand FreeBand(float aspect, int rows);

// The corners of what must show of podium spot `row`: a contestant standing there, with her
// name tag over her head.
std::vector<glm::vec3> PodiumSpotCorners(int row);

// Where `p` lands in normalised device coordinates for a camera at `position` turned by
// kPodiumTurn; a point behind the camera gives y = -9.
glm::vec2 PodiumProject(glm::vec3 position, float aspect, float fov, glm::vec3 p);

struct PodiumShot {
  glm::vec3 position;
  // False when no spot in the room puts the whole group in the band; the spot is then the one
  // that comes closest (the lowest overlap of the table).
  bool fits = false;
};
// For the first `rows` spots (1 to 6).
PodiumShot FramePodium(float aspect, float fov, int rows);

class PodiumCamera : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> spots;  // the podium spots, by result row
  void OnFrame() override;

 private:
  float aspect_ = 0;
  int rows_ = 0;
};

}  // namespace scenes::show
