#include "scenes/show/podium_camera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "character/character.h"
#include "engine/engine.h"
#include "engine/ui/ui_system.h"
#include "scenes/round/widgets_result_table.h"
#include "scenes/show/lobby_layout.h"

namespace scenes::show {
namespace {

using namespace lobby;

// The UI keeps its 1080 x 1920 layout whole: a wider screen shows more width, a taller one more
// height. The banner ad is 50 / 320 of the screen's width high.
constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920, kBannerShare = 50.f / 320;
constexpr float kMargin = 0.03f;          // of the band, kept clear at each edge
constexpr float kSideLimit = 0.92f;       // of the half width
constexpr float kHalfWidth = 0.5f;        // a contestant's arms, and her tag's text, either side
constexpr float kTagTop = 2.8f;           // above her feet: the top of her name tag
constexpr float kNearest = 2, kStep = 0.05f;
constexpr float kFarthest = kFrontX - kPodiumX - 0.6f;  // in front of the room's front rail
constexpr float kHighest = kCeiling - 0.35f;

// The camera's axes for kPodiumTurn, as the engine turns (z, then x, then y; left-handed).
struct Axes {
  glm::vec3 forward, right, up;
};
Axes TurnAxes() {
  const float pitch = glm::radians(kPodiumTurn.x), yaw = glm::radians(kPodiumTurn.y);
  const glm::vec3 forward{std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
  const glm::vec3 right{std::cos(yaw), 0, -std::sin(yaw)};
  return {forward, right, glm::cross(forward, right)};
}

struct Spread {
  float bottom = 9, top = -9, side = 0;
  bool behind = false;
};
Spread SpreadOf(glm::vec3 position, float aspect, float fov, const std::vector<glm::vec3>& corners) {
  Spread s;
  for (const glm::vec3& c : corners) {
    const glm::vec2 p = PodiumProject(position, aspect, fov, c);
    if (p.y <= -9) s.behind = true;
    s.bottom = std::min(s.bottom, p.y);
    s.top = std::max(s.top, p.y);
    s.side = std::max(s.side, std::abs(p.x));
  }
  return s;
}

}  // namespace

ScreenBand FreeBand(float aspect, int rows) {
  const float canvasHeight = std::max(kCanvasHeight, kCanvasWidth / aspect);
  return {-1 + 2 * kBannerShare * aspect, 1 - 2 * round::table::Reach(rows) / canvasHeight};
}

std::vector<glm::vec3> PodiumSpotCorners(int row) {
  const glm::vec3 feet = RankSpot(static_cast<std::size_t>(row));
  std::vector<glm::vec3> corners;
  for (float dx : {-kHalfWidth, kHalfWidth})
    for (float dz : {-kHalfWidth, kHalfWidth})
      for (float dy : {0.f, kTagTop}) corners.push_back(feet + glm::vec3(dx, dy, dz));
  return corners;
}

glm::vec2 PodiumProject(glm::vec3 position, float aspect, float fov, glm::vec3 p) {
  static const Axes axes = TurnAxes();
  const glm::vec3 d = p - position;
  const float depth = glm::dot(d, axes.forward);
  if (depth < 0.2f) return {0, -9};
  const float tanHalf = std::tan(glm::radians(fov) / 2);
  return {glm::dot(d, axes.right) / depth / (tanHalf * aspect), glm::dot(d, axes.up) / depth / tanHalf};
}

PodiumShot FramePodium(float aspect, float fov, int rows) {
  rows = std::clamp(rows, 1, static_cast<int>(kSteps.size()));
  std::vector<glm::vec3> corners;
  for (int row = 0; row < rows; ++row) {
    const auto c = PodiumSpotCorners(row);
    corners.insert(corners.end(), c.begin(), c.end());
  }
  float zMin = corners.front().z, zMax = zMin;
  for (const glm::vec3& c : corners) zMin = std::min(zMin, c.z), zMax = std::max(zMax, c.z);
  const ScreenBand band = FreeBand(aspect, rows);
  const float low = band.bottom + kMargin, high = band.top - kMargin, middle = (low + high) / 2;

  PodiumShot best{{kPodiumX + kFarthest, kHighest, (zMin + zMax) / 2}, false};
  float bestMiss = 1e9f;
  for (float distance = kNearest; distance <= kFarthest; distance += kStep) {
    // Raise the camera until the group's middle sits in the band's middle (the group sinks on
    // screen as the camera rises), within the room's height.
    glm::vec3 at{kPodiumX + distance, 0, (zMin + zMax) / 2};
    float lo = 0, hi = kHighest;
    for (int i = 0; i < 40; ++i) {
      at.y = (lo + hi) / 2;
      const Spread s = SpreadOf(at, aspect, fov, corners);
      if (s.behind || (s.bottom + s.top) / 2 > middle) lo = at.y;
      else hi = at.y;
    }
    at.y = hi;
    const Spread s = SpreadOf(at, aspect, fov, corners);
    if (s.behind) continue;
    const float miss = std::max(0.f, s.top - high) + std::max(0.f, low - s.bottom) + std::max(0.f, s.side - kSideLimit);
    if (miss <= 0) return {at, true};
    if (miss < bestMiss) {
      bestMiss = miss;
      best = {at, false};
    }
  }
  return best;
}

void PodiumCamera::OnFrame() {
  const engine::UiSystem* ui = engine::UiSystem::TryGet();
  if (!ui) return;
  const glm::vec2 window = ui->WindowSize();
  if (window.x <= 0 || window.y <= 0) return;
  // The rows in use: the spots somebody stands on (all six while nobody does).
  std::vector<Character*> characters;
  engine::Engine::Get().GetWorld().FindAll(characters);
  int rows = 0;
  for (std::size_t row = 0; row < spots.size(); ++row) {
    const engine::SceneObject* spot = spots[row].TryGet();
    if (!spot) continue;
    const glm::vec3 at = spot->GetTransform().Position();
    for (const Character* c : characters) {
      const glm::vec3 p = c->Owner().GetTransform().Position();
      if (glm::length(glm::vec2(p.x - at.x, p.z - at.z)) < 0.3f) rows = static_cast<int>(row) + 1;
    }
  }
  if (rows == 0) rows = static_cast<int>(kSteps.size());
  const float aspect = window.x / window.y;
  if (aspect == aspect_ && rows == rows_) return;
  aspect_ = aspect;
  rows_ = rows;
  const PodiumShot shot = FramePodium(aspect, kResultsFov, rows);
  Owner().GetTransform().SetLocalPosition(shot.position);
  Owner().GetTransform().SetLocalEulerAngles(kPodiumTurn);
}

}  // namespace scenes::show
