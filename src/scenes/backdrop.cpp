/*
 * Draws the room's background from flat rectangles, each a RoundedRect with radius 0. The
 * wallpaper, its stripes and the floor are sized by anchors, as fractions of their parent with a
 * zero sizeDelta, so they follow its size without further code; only the skirting has a fixed
 * height.
 */
#include "scenes/backdrop.h"

#include "engine/ui/graphics/color.h"
#include "engine/ui/graphics/rounded_rect.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace scenes {
namespace {
constexpr int kStripes = 9;
constexpr glm::vec4 Paper() { return {0.945f, 0.894f, 0.988f, 1}; }   // #f1e4fc
constexpr glm::vec4 Stripe() { return {0.898f, 0.812f, 0.973f, 1}; }  // #e5cff8
constexpr glm::vec4 Floor() { return {1.0f, 0.89f, 0.93f, 1}; }          // #ffe3ed
constexpr glm::vec4 Skirting() { return {1.0f, 0.78f, 0.86f, 1}; }      // #ffc7db
constexpr float kSkirting = 26;
}  // namespace

void AddWallpaper(engine::SceneObject& parent) {
  auto& wall = engine::CreateUiObject("wallpaper", &parent);
  wall.GetComponent<engine::RectTransform>()->Stretch();
  auto& paper = wall.AddComponent<engine::RoundedRect>();
  paper.radius = 0;
  paper.color = Paper();
  // Stripes by fractions of the width, so they fill any screen shape.
  for (int i = 0; i < kStripes; ++i) {
    auto& stripe = engine::CreateUiObject("stripe", &wall);
    auto* rt = stripe.GetComponent<engine::RectTransform>();
    // Each stripe fills the middle half of its ninth of the width. The first runs from 0.25 / 9 =
    // 0.028 to 0.75 / 9 = 0.083, and the gap at either wall edge is half the gap between two
    // stripes.
    const float left = (i + 0.25f) / kStripes, right = (i + 0.75f) / kStripes;
    rt->anchorMin = {left, 0};
    rt->anchorMax = {right, 1};
    rt->sizeDelta = {0, 0};
    auto& shape = stripe.AddComponent<engine::RoundedRect>();
    shape.radius = 0;
    shape.color = Stripe();
  }
}

void AddFloor(engine::SceneObject& parent, float height) {
  auto& floor = engine::CreateUiObject("floor", &parent);
  auto* rt = floor.GetComponent<engine::RectTransform>();
  rt->anchorMin = {0, 0};
  // The fraction is used directly as the top anchor: 0.3 covers the lower 30 percent.
  rt->anchorMax = {1, height};
  rt->sizeDelta = {0, 0};
  auto& face = floor.AddComponent<engine::RoundedRect>();
  face.radius = 0;
  face.color = Floor();
  auto& skirting = engine::CreateUiObject("skirting", &floor);
  auto* srt = skirting.GetComponent<engine::RectTransform>();
  srt->anchorMin = {0, 1};
  srt->anchorMax = {1, 1};
  // With the pivot on its top edge the strip hangs down into the floor and covers none of the
  // wall.
  srt->pivot = {0.5f, 1};
  srt->sizeDelta = {0, kSkirting};
  auto& edge = skirting.AddComponent<engine::RoundedRect>();
  edge.radius = 0;
  edge.color = Skirting();
}

}  // namespace scenes
