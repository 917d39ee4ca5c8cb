#include "scenes/show/catwalk_cameras.h"

#include <string>

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "salon/camera/demonstration_camera_system.h"
#include "scenes/show/catwalk_layout.h"
#include "scenes/show/shape_batch.h"
#include "scenes/show/show_decor.h"
#include "scenes/show/show_points.h"

namespace scenes::show {
namespace {

using namespace catwalk;

constexpr float kLead = 1.15f;           // how far ahead of the walker the front camera runs
constexpr float kEyeHeight = 1.2f;       // above the runway
constexpr float kMarkerLift = 0.012f;    // over the stage, so the disc never flickers into it
constexpr float kHalfWalk = kWalkSeconds / 2;
constexpr glm::vec3 kRevealAt{0, 2.8f, kBarFar - 3.2f};
constexpr glm::vec3 kRevealLook{0, 1.2f, kEnd.z + 3.5f};


}  // namespace

void CatwalkCameraPaths(engine::SceneObject& points, DemonstrationCameraSystem& cameras) {
  const glm::vec3 up(0, kEyeHeight, 0), chest(0, 1.05f, 0);
  const glm::vec3 half = glm::mix(kStart, kEnd, 0.5f);
  // First half: straight ahead of her, looking back up the runway.
  const glm::vec3 a1 = kStart + up + glm::vec3(0, 0, -kLead), a2 = half + up + glm::vec3(0, 0, -kLead);
  // Second half: three-quarters from her left, the audience behind her.
  const glm::vec3 side(-0.85f, 0.05f, -0.95f);
  const glm::vec3 b1 = half + up + side, b2 = kEnd + up + side;
  // At the end: a little further out and to the right, so the partner stands in the frame too,
  // and looking down at her knees, so that she stands in the upper part of the picture, clear of
  // the vote panel over its lower third.
  const glm::vec3 hold = kEnd + glm::vec3(0.55f, 1.15f, -1.75f);
  const glm::vec3 framed = glm::mix(kEnd, kPartner, 0.35f) + glm::vec3(0, 0.55f, 0);
  // Out: beside her as she walks to the exit.
  const glm::vec3 c1 = kEnd + glm::vec3(0.4f, 1.2f, -1.45f), c2 = kOut + glm::vec3(-0.3f, 1.2f, -1.45f);

  // Looking from `at` at `looking`, both in the catwalk's frame (which is not turned).
  const glm::vec3 origin = points.GetTransform().Position();
  auto point = [&](const char* name, glm::vec3 at, glm::vec3 looking) {
    Point p = MakePoint(points, name, at);
    p->GetTransform().LookAt(origin + looking);
    return p;
  };
  cameras.camPaths = {
      {true, point("CamFront1", a1, kStart + chest), point("CamFront2", a2, half + chest), kHalfWalk},
      {true, point("CamSide1", b1, half + chest + glm::vec3(0, 0, -0.3f)), point("CamSide2", b2, kEnd + chest), kHalfWalk},
      {false, point("CamEnd", hold, framed), {}, kPoseSeconds},
      {true, point("CamOut1", c1, kEnd + chest + glm::vec3(0.3f, 0, 0)), point("CamOut2", c2, kOut + chest), kOutSeconds},
  };
  // The winner's announcement: the whole hall from beyond the cross bar, straight up the empty,
  // lit runway to the stage, the audience on both sides.
  cameras.revealPath = {false, point("CamReveal", kRevealAt, kRevealLook), {}, 0};
}

void FloorMarkers(engine::SceneObject& stage, engine::SceneObject& points, DemonstrationCameraSystem& cameras) {
  ShapeBatch disc;
  disc.Cylinder(At({0, 0, 0}), 0.42f, 0.42f, 0.004f, Hex(0xff5f9e, 70), Hex(0xff5f9e, 70), 28, false);
  disc.Torus(At({0, 0.006f, 0}, {0, 0, 0}, {1, 0.3f, 1}), 0.42f, 0.035f, Hex(0xff5f9e, 230), 28, 4);
  const auto mesh = disc.Make("FloorMarker");
  engine::SceneObject& markers = engine::CreateObject("FloorMarkers", &stage);
  for (std::size_t i = 0; i < kWait.size(); ++i) {
    engine::MeshRenderer& r = AddBatch(markers, "Marker" + std::to_string(i), disc, {.gloss = 0.1f, .blend = true});
    r.mesh = mesh;
    r.Owner().SetActive(false);
    cameras.shadows.emplace_back(r.Owner());
    cameras.shadowPos.push_back(MakePoint(points, ("MarkerRest" + std::to_string(i)).c_str(), kWait[i] + glm::vec3(0, kMarkerLift, 0)));
    r.Owner().GetTransform().SetPosition(cameras.shadowPos.back()->GetTransform().Position());
  }
  cameras.shadowMap = {MakePoint(points, "RunwayHeight", glm::vec3(0, kStageTop + kMarkerLift, 0))};
}

}  // namespace scenes::show
