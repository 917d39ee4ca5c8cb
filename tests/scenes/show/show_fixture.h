#pragma once
// The show's places as the game builds them, with contestants of the baked rigs, drawn at the
// phone's 540 x 960 into the build folder's anim-sheets/show/.

#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/image_io.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "scenes/props/character_rig.h"
#include "support/engine_fixture.h"
#include "support/headless_gl.h"

class ShowTest : public EngineTest {
 protected:
  static constexpr glm::ivec2 kPhone{540, 960};

  static void SetUpTestSuite() { gl_.Open("show places"); }
  static void TearDownTestSuite() { gl_.Close(); }
  void SetUp() override;
  void TearDown() override;

  // A dressed contestant (hair, face) standing at `at` turned by `euler`.
  Character& Contestant(const std::string& name, int look, glm::vec3 at, glm::vec3 euler);
  // Steps until no load is running.
  void Settle();
  // Where `world` lands on screen for the camera: x, y in -1..1 when in view.
  glm::vec2 OnScreen(glm::vec3 world) const;
  // The camera placed at `object` (position and turn) with a vertical field of view.
  void CameraAt(const engine::SceneObject& object, float fov);
  engine::Image Shot(const std::string& name);

  scenes::CharacterParts parts;
  engine::SceneObject* world = nullptr;
  engine::Camera* camera = nullptr;
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::UiSystem> ui;  // for the signs on world canvases

 private:
  static HeadlessGl gl_;
};
