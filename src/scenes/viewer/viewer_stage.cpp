/*
 * Sets up the camera, the light and the floor, and returns references to the two things the caller
 * still needs. The stage object is the parent for the dolls, and the fit component waits to be
 * given them.
 */
#include "scenes/viewer/viewer_stage.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/ui/graphics/color.h"
#include "scenes/viewer/fit_camera.h"

namespace scenes {
namespace {
// From height 1.0 down to 0.5 over a distance of 7.2, the view tilts down by about 4 degrees.
constexpr glm::vec3 kCameraAt{0, 1.0f, 7.2f};
constexpr glm::vec3 kLookAt{0, 0.5f, 0};  // below the dolls' middle: the sliders take the lower screen
constexpr float kFieldOfView = 36;
constexpr glm::vec2 kFloor{4.6f, 3.0f};
}  // namespace

ViewerStage BuildViewerStage() {
  auto& camera = engine::CreateObject("Camera");
  camera.GetTransform().SetPosition(kCameraAt);
  camera.GetTransform().LookAt(kLookAt);
  auto& lens = camera.AddComponent<engine::Camera>();
  lens.fieldOfView = kFieldOfView;
  lens.clearColor = engine::Rgb(0xf1e4fc);
  auto& fit = camera.AddComponent<FitCamera>();
  // Gets the same eye and target as the transform above, so both start from one view.
  fit.eye = kCameraAt;
  fit.lookAt = kLookAt;

  auto& sun = engine::CreateObject("Light");
  sun.GetTransform().SetEulerAngles({40, -30, 0});
  sun.AddComponent<engine::DirectionalLight>();

  auto& stage = engine::CreateObject("Stage");
  auto& floor = engine::CreateObject("Floor", &stage);
  auto& shape = floor.AddComponent<engine::MeshRenderer>();
  shape.mesh = engine::MakePlane(kFloor);
  auto material = std::make_shared<engine::Material>();
  material->baseColor = engine::Rgb(0xffd9e8);
  material->gloss = 0.1f;
  shape.materials = {material};
  return {stage, fit};
}

}  // namespace scenes
