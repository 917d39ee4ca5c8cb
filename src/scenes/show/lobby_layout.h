#pragma once
// The lobby's plan, in the lobby's own frame (origin at kLobbyCentre, floor at y = 0): the room's
// bounds, the podium's steps and spots, and where the contestants wait. The podium faces +x.

#include <array>
#include <cstddef>

#include <glm/vec3.hpp>

namespace scenes::show::lobby {

// The ceiling is high enough for the podium shot of a short (3:4) screen, which looks down on
// the six from above the result table's reach.
inline constexpr float kBackX = -9, kFrontX = 11, kHalfDepth = 7, kCeiling = 8.5f;

// The podium's centre line, and its steps by result row: centre (x, z), width, top height.
inline constexpr float kPodiumX = -6;
struct Step {
  float z, width, top;
};
inline constexpr std::array<Step, 6> kSteps{{
    {0, 0.9f, 0.9f},        // first
    {-0.92f, 0.9f, 0.6f},   // second
    {0.92f, 0.9f, 0.32f},   // third
    {-1.9f, 0.8f, 0.08f},   // the three round spots on the floor
    {1.9f, 0.8f, 0.08f},
    {-2.78f, 0.8f, 0.08f},
}};
inline constexpr float kFloorSpotForward = 0.35f;  // the floor spots stand a little ahead
inline constexpr float kStepDepth = 1.0f;

// Where the contestant of result row `row` stands: on her step's top, or on her floor spot.
inline constexpr glm::vec3 RankSpot(std::size_t row) {
  const Step& s = kSteps[row];
  return {kPodiumX + (row < 3 ? 0.05f : kFloorSpotForward), s.top, s.z};
}


inline constexpr std::array<glm::vec3, 7> kSpawns{{
    {4.5f, 0, 0},                                    // the player
    {1.6f, 0, -2.6f}, {1.2f, 0, 2.4f}, {-1, 0, -4.2f},  // the rivals, strolling room between
    {-1.2f, 0, 4}, {-0.2f, 0, -1}, {-2.2f, 0, 1.4f},
}};

}  // namespace scenes::show::lobby
