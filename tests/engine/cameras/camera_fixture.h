#pragma once
// A real camera with a brain, and virtual cameras made to order, on the simulated clock.

#include <string>

#include <glm/gtc/epsilon.hpp>

#include "engine/cameras/camera_brain.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

class CameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject& main = W().CreateObject("Main");
    camera = &main.AddComponent<engine::Camera>();
    brain = &main.AddComponent<engine::CameraBrain>();
  }
  // A virtual camera standing at `at`, facing +z, with nothing to follow.
  engine::VirtualCamera& Shot(const std::string& name, glm::vec3 at, int priority = 10, float fov = 60) {
    engine::SceneObject& o = W().CreateObject(name);
    o.GetTransform().SetPosition(at);
    auto& c = o.AddComponent<engine::VirtualCamera>();
    c.priority = priority;
    c.fieldOfView = fov;
    return c;
  }
  engine::SceneObject& Point(const std::string& name, glm::vec3 at) {
    engine::SceneObject& o = W().CreateObject(name);
    o.GetTransform().SetPosition(at);
    return o;
  }
  glm::vec3 Seen() const { return camera->GetTransform().Position(); }

  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
};
