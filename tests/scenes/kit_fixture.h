#pragma once
// A fresh engine with a renderer on a headless OpenGL ES 3.0 context, the UI, the kit's icons
// from the baked content, and one screen canvas; pictures of it as windows of any size.

#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "support/engine_fixture.h"
#include "support/headless_gl.h"


class KitTest : public EngineTest {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  engine::Renderer& R() { return *renderer_; }
  engine::UiSystem& Ui() { return *ui_; }
  engine::SceneObject& Root() { return *root_; }
  engine::Canvas& MainCanvas() { return *canvas_; }

  // Lays the UI out for a window of `size` and steps a frame there.
  void Resize(glm::ivec2 size);
  // The picture a window of `size` shows (after Resize), rows from the top.
  engine::Image Picture(glm::ivec2 size);
  // Saves a picture in the build folder's kit-sheets/ and returns where.
  static std::filesystem::path Save(const engine::Image& image, const std::string& name);
  // The pixel under a window point (origin bottom left), as 0..255.
  static glm::ivec4 PixelAt(const engine::Image& image, glm::vec2 window);

  void Tap(glm::vec2 window, std::int64_t finger = 1);

 private:
  static HeadlessGl gl_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::UiSystem> ui_;
  engine::SceneObject* root_ = nullptr;
  engine::Canvas* canvas_ = nullptr;
};
