#pragma once
// The catwalk's plan, in its own frame (origin at kCatwalkCentre, hall floor at y = 0). The stage
// and the runway stand kStageTop high; the runway runs toward -z from the stage to a cross bar,
// the partner figure on the bar's left arm, the exit on its right. Walks take fixed times (the
// transfer 1 to 3 s, 0.75 s to the start, 9 s down, 4 s out), so the spots are spaced for the
// dolls' strut of kStrutSpeed: their feet neither slide nor race.

#include <array>

#include <glm/vec3.hpp>

namespace scenes::show::catwalk {

inline constexpr float kStrutSpeed = 0.6f;  // metres a second, the walk clip's own
inline constexpr float kWalkSeconds = 9, kOutSeconds = 4, kPoseSeconds = 5.5f;
inline constexpr float kStageTop = 0.4f;

// The hall.
inline constexpr float kHallLeft = -7.5f, kHallRight = 7.5f, kHallFront = -11, kHallBack = 6.5f, kHallTop = 6.5f;
// The stage across the back, the runway and its cross bar.
inline constexpr float kStageFront = 1.0f, kStageBack = 5.0f, kStageHalfWidth = 5;
inline constexpr float kRunwayHalfWidth = 0.7f;
inline constexpr glm::vec3 kStart{0, kStageTop, 1.5f};
inline constexpr glm::vec3 kEnd{0, kStageTop, kStart.z - kStrutSpeed * kWalkSeconds};
inline constexpr float kBarNear = kEnd.z + 0.75f, kBarFar = kEnd.z - 0.85f, kBarLeft = -1.9f, kBarRight = 3.3f;
inline constexpr glm::vec3 kOut{2.6f, kStageTop, kEnd.z};
inline constexpr glm::vec3 kTransfer{0, kStageTop, kStart.z + 0.45f};
inline constexpr glm::vec3 kPartner{-1.25f, kStageTop, kEnd.z - 0.15f};

// Six waiting spots on an arc behind the transfer spot, by walking order: the first closest, the
// later ones further out, each on its own line to the transfer spot so that nobody walks through
// a contestant still waiting.
inline constexpr std::array<glm::vec3, 6> kWait{{
    {0, kStageTop, kTransfer.z + 0.7f}, {-1.0f, kStageTop, kTransfer.z + 0.84f}, {1.0f, kStageTop, kTransfer.z + 0.84f},
    {-1.84f, kStageTop, kTransfer.z + 0.49f}, {1.84f, kStageTop, kTransfer.z + 0.49f}, {0, kStageTop, kTransfer.z + 2.1f},
}};

// The audience: rows of seats down both sides of the runway.
inline constexpr int kSeatsPerRow = 6;
inline constexpr float kSeatSpacing = 0.62f, kFirstSeatZ = 0.6f;
inline constexpr float kRowX[] = {2.05f, 2.85f};  // by row, mirrored for the other side
inline constexpr float kRowRise[] = {0, 0.35f};

}  // namespace scenes::show::catwalk
