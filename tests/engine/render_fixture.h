#pragma once
// A fresh engine with a renderer on a headless OpenGL ES 3.0 context, and small functions to build
// a scene and read the picture back.

#include <memory>

#include <glm/vec3.hpp>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/renderer.h"
#include "support/engine_fixture.h"
#include "support/headless_gl.h"


class RenderTest : public EngineTest {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  engine::Renderer& R() { return *renderer_; }
  // A camera at `from` looking at `at`.
  engine::Camera& AddCamera(glm::vec3 from, glm::vec3 at, float fieldOfView = 40);
  engine::MeshRenderer& AddMesh(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                                glm::vec3 at, const char* name = "Mesh");
  static std::shared_ptr<engine::Material> Colored(glm::vec4 color);
  // Draws a picture of `size` (unsampled, so that edges are exact).
  engine::Image Picture(glm::ivec2 size = {64, 64});
  static glm::ivec4 At(engine::Image& image, int x, int y);

 private:
  static HeadlessGl gl_;
  std::unique_ptr<engine::Renderer> renderer_;
};
