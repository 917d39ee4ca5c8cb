#pragma once
// IconPainter: draws baked item models alone as square icons with the game's renderer, on a
// transparent background: no body, the game's light and lilac shading, the item turned
// three-quarters and framed to fill the picture less a margin (icon_frame.h). Skinned items are
// drawn in the bind pose their file holds; items that hang on a bone as their file places them.
//
// Made and used on the main thread, with an OpenGL ES 3.0 context current for its whole life.
// The engine and renderer it runs are its own, so nothing else may run one at the same time.

#include <filesystem>
#include <memory>

#include "engine/render/texture.h"

namespace engine {
class Camera;
class Engine;
class Renderer;
class SceneObject;
}  // namespace engine

namespace icons {

struct IconLook {
  int size = 256;   // pixels a side
  int samples = 4;  // multisampling
  float turn = 35;  // degrees the camera stands round to the item's left (its right side hidden)
  float elevation = 12;    // degrees the camera looks down
  float fieldOfView = 20;  // narrow, so that near parts do not swell
  float margin = 0.06f;    // of the side, kept clear on each side
};

class IconPainter {
 public:
  // `content` is the baked content folder, the only place a model may read other files from.
  // Throws std::runtime_error when the renderer cannot start.
  IconPainter(const std::filesystem::path& content, IconLook look = {});
  ~IconPainter();
  IconPainter(const IconPainter&) = delete;
  IconPainter& operator=(const IconPainter&) = delete;

  // The icon of the item model `glb`, straight (not premultiplied) alpha, rows from the top.
  // Throws std::runtime_error with the reason (not the file name) when the file cannot be read
  // or loaded, holds no triangles, or nothing was drawn.
  engine::Image Paint(const std::filesystem::path& glb);

 private:
  engine::Image Draw(engine::SceneObject& item);

  std::filesystem::path content_;
  IconLook look_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Renderer> renderer_;
  engine::SceneObject* cameraObject_ = nullptr;
  engine::Camera* camera_ = nullptr;
};

// Turns a picture drawn over a clear background of alpha 0, whose colours are therefore
// premultiplied, into straight alpha, as PNG files and the game's textures hold it.
void Unpremultiply(engine::Image& image);

}  // namespace icons
