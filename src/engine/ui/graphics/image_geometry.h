#pragma once
// The shapes an image can take, as plain functions over a mesh. Each maps positions inside
// `rect` linearly onto the frame's uv rect (v grows downwards, as texture rows do).

#include "engine/ui/graphics/ui_mesh.h"
#include "engine/ui/layout/ui_rect.h"

namespace engine {

struct SpriteFrame {
  glm::vec4 uv{0, 0, 1, 1};      // min u, min v, max u, max v
  glm::vec2 size{1, 1};          // in texture pixels
  glm::vec4 border{0, 0, 0, 0};  // left, bottom, right, top, in texture pixels
};

// Where a point of `rect` falls on the frame.
glm::vec2 FrameUv(const SpriteFrame& f, const UiRect& rect, glm::vec2 p);

// Nine quads: corners keep their size (border * borderScale, shrunk evenly when the rect is too
// small for both), edges stretch along one axis, the centre along both. Empty parts are skipped.
void SlicedQuads(UiMesh& mesh, const UiRect& rect, const SpriteFrame& f, float borderScale, bool fillCentre,
                 glm::vec4 color);

// A bar filled to `amount` (0..1) from one end: origin 0 is left (bottom when vertical), 1 right (top).
void BarFill(UiMesh& mesh, const UiRect& rect, const SpriteFrame& f, bool vertical, int origin, float amount,
             glm::vec4 color);

// A pie of the rect swept `amount` of a turn about its centre, from origin 0 bottom, 1 right,
// 2 top, 3 left. A fan of triangles from the centre through the corners it passes.
void RadialFill(UiMesh& mesh, const UiRect& rect, const SpriteFrame& f, int origin, bool clockwise, float amount,
                glm::vec4 color);

// An arc of a ring `width` thick inside the largest circle of the rect, swept like RadialFill,
// in kRingSegments steps a turn (at least one): 2 * (steps + 1) vertices.
inline constexpr int kRingSegments = 64;
void RingFill(UiMesh& mesh, const UiRect& rect, const SpriteFrame& f, float width, int origin, bool clockwise,
              float amount, glm::vec4 color);

// The largest rect of aspect `aspect` (width / height) centred in `rect`.
UiRect FitAspect(const UiRect& rect, float aspect);

}  // namespace engine
