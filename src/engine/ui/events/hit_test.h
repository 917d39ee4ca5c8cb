#pragma once
// The one hit test of the UI: canvases from the top (screen canvases before world ones, higher
// sortOrder first), and within a canvas graphics from the last drawn. Only touchable items
// count (see UiItem): inactive objects, disabled graphics, graphics that are not touchable,
// those under a fade group that lets touches through, and those clipped away are skipped.
// A graphic that passes touches to the world takes a touch only when no world canvas below it
// has a touchable graphic there that answers touches (a handler on it or above it): a clear
// look-around sheet over the salon leaves the booths' world buttons tappable.

#include <optional>
#include <vector>

#include "engine/ui/ui_frame.h"

namespace engine {

struct UiHit {
  SceneObject* object = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  glm::vec2 local{0};  // in the graphic's space
};

// `topFirst` lists the frames in touch order.
std::optional<UiHit> HitTest(const std::vector<const CanvasFrame*>& topFirst, glm::vec2 window, glm::vec2 windowSize,
                             const glm::mat4& viewProjection);

}  // namespace engine
