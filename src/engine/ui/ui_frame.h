#pragma once
// A canvas as it stands this frame: laid out, its graphics listed in drawing order with where
// they land in canvas units, what clips them, how faded they are and whether they take
// touches. Drawing and the hit test both read this list, so they always agree. Pointers in it
// are valid until objects are next destroyed (the end of the frame).

#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/ui/layout/ui_rect.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

struct UiItem {
  Graphic* graphic = nullptr;
  SceneObject* object = nullptr;
  glm::mat4 toCanvas{1};  // the graphic's space to canvas units
  UiRect rect;            // the graphic's rect in its own space
  UiRect bounds;          // in canvas units, clip applied
  glm::vec4 clip{0};      // x, y, width, height in canvas units; width 0: no clip
  float alpha = 1;        // of the fade groups above
  bool touchable = false;
  bool visible = false;   // some of it shows
};

struct CanvasFrame {
  Canvas* canvas = nullptr;
  SceneObject* root = nullptr;
  glm::mat4 rootInverse{1};  // world to canvas units
  std::vector<UiItem> items;
};

// Lays out the canvas's tree (after the canvas was fitted) and lists its graphics.
void CollectCanvas(Canvas& canvas, CanvasFrame& out);

// Where a window point falls on the canvas plane, in canvas units: screen canvases by their
// scale, world canvases along the camera ray (none when the ray misses the plane).
std::optional<glm::vec2> WindowToCanvas(const CanvasFrame& frame, glm::vec2 window, glm::vec2 windowSize,
                                        const glm::mat4& viewProjection);

// Canvas units back to window pixels (world canvases through the camera).
glm::vec2 CanvasToWindow(const CanvasFrame& frame, glm::vec2 point, glm::vec2 windowSize, const glm::mat4& viewProjection);

}  // namespace engine
