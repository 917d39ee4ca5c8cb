/*
 * Works out how canvas units map to window pixels and where the canvas and its safe area lie. The
 * layout pass calls FitScreen or FitWorld, which store the rect, scale and safe rect that
 * DrawTransform and the accessors then read.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

float CanvasScale(glm::vec2 window, glm::vec2 reference, CanvasMatch match) {
  const float byWidth = window.x / reference.x, byHeight = window.y / reference.y;
  switch (match) {
    case CanvasMatch::Width: return byWidth;
    case CanvasMatch::Height: return byHeight;
    case CanvasMatch::Expand: break;
  }
  // A 1536 x 2048 window against 1080 x 1920 gives ratios 1.42 and 1.07; taking 1.07 makes the
  // canvas 1440 x 1920 units.
  return std::min(byWidth, byHeight);
}

glm::mat4 Canvas::DrawTransform() const {
  if (mode == CanvasMode::World) return GetTransform().LocalToWorld();
  return glm::ortho(rect_.min.x, rect_.max.x, rect_.min.y, rect_.max.y, -1.f, 1.f);
}

void Canvas::FitScreen(glm::vec2 window, glm::vec4 safeInsets) {
  // The floor keeps the divisions below finite when the window has no size.
  scale_ = std::max(CanvasScale(window, referenceSize, match), 1e-4f);
  rect_ = {{0, 0}, window / scale_};
  safe_ = {glm::vec2(safeInsets.x, safeInsets.y) / scale_, (window - glm::vec2(safeInsets.z, safeInsets.w)) / scale_};
  if (auto* rt = Owner().GetComponent<RectTransform>()) rt->SetRect(rect_);
}

void Canvas::FitWorld(glm::vec2 window, const glm::mat4& viewProjection) {
  if (auto* rt = Owner().GetComponent<RectTransform>()) {
    rect_ = PlaceRect(*rt, {}).local;
    rt->SetRect(rect_);
  }
  // Pixels per canvas unit near the centre: project the centre and a point one unit across.
  const glm::mat4 m = viewProjection * GetTransform().LocalToWorld();
  auto toWindow = [&](glm::vec2 p) {
    const glm::vec4 c = m * glm::vec4(p, 0, 1);
    // A point at or behind the camera plane has no usable projection and maps to 0; the clamp
    // below then keeps the scale at 0.05 or more.
    return c.w > 1e-6f ? (glm::vec2(c) / c.w * 0.5f + 0.5f) * window : glm::vec2(0);
  };
  const glm::vec2 c = rect_.Centre();
  const float s = glm::length(toWindow(c + glm::vec2(1, 0)) - toWindow(c));
  scale_ = std::clamp(std::isfinite(s) ? s : 1.f, 0.05f, 8.f);
  safe_ = rect_;
}

}  // namespace engine
