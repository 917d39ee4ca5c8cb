// The catwalk as the round drives it: spots spaced for the strut, the camera chain as long as a
// turn, the markers, and one contestant's turn filmed along the paths, kept large in the frame.
#include "scenes/show/catwalk.h"

#include <cstdio>

#include "character/character.h"
#include "engine/animation/skeletal/graph/anim_graph.h"
#include "engine/assets/asset_store.h"
#include "engine/cameras/camera_brain.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "salon/camera/camera_zoom.h"
#include "salon/camera/demonstration_camera_system.h"
#include "salon/player/male_character.h"
#include "scenes/show/partner.h"
#include "scenes/show/show_fixture.h"

namespace {

constexpr float kStrut = 0.6f;  // the walk clip's speed, metres a second
// Seconds allowed for the walk from each waiting spot to the transfer point, by spot. With the
// speed held between 0.2 and 1.0, the fourth spot's 3 seconds mean a distance of 0.6 to 3 metres.
constexpr float kTransferSeconds[] = {1, 2, 2, 3, 3, 3};
constexpr std::uint64_t kMaxTriangles = 20000, kMaxDraws = 40;

class CatwalkTest : public ShowTest {
 protected:
  // Builds the catwalk with or without the partner. The male parts start as a copy of the doll's,
  // so swapping the model and graph leaves the fixture's own parts as they were. The graph load is
  // waited for, since BuildCatwalk needs the result at once, and the doll's overrides are dropped
  // so they are not applied to the male graph.
  void Build(bool withPartner) {
    auto& holder = engine::CreateObject("CatwalkCameras");
    cameras = &holder.AddComponent<DemonstrationCameraSystem>();
    scenes::DollParts male = parts.doll;
    if (withPartner) {
      male.model = parts.models[GenderType::Male];
      auto graph = E().Assets().LoadAsync<engine::AnimGraph>("clips/Male.graph");
      graph.WaitForCompletion();
      male.graph = graph.Result();
      male.overrides = nullptr;
    }
    // Has to be alive while BuildCatwalk runs, hence declared just before it and held to the end
    // of the function.
    engine::World::BuildScope scope(W());
    place = scenes::BuildCatwalk(*world, *cameras, partner, withPartner ? &male : nullptr);
  }
  static glm::vec3 P(const scenes::Point& p) { return p->GetTransform().Position(); }
  // Distance over the floor only; a step in height between two points does not count.
  static float Flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

  DemonstrationCameraSystem* cameras = nullptr;
  MaleCharacter* partner = nullptr;
  scenes::CatwalkPlace place;
};

TEST_F(CatwalkTest, TheSpotsAreSpacedForTheStrutAndStandOnTheStage) {
  Build(false);
  Frames(2);
  EXPECT_EQ(partner, nullptr);
  ASSERT_EQ(place.waitPos.size(), 6u);
  // Nine seconds from start to end at 0.6 metres a second is 5.4 metres; the tolerance allows 0.18
  // either way. Further apart or closer, the feet would slide against the walk clip.
  EXPECT_NEAR(Flat(P(place.startPoint), P(place.endPoint)) / 9, kStrut, 0.02f);
  // Four seconds for the way out, so the end and out points must lie between 1.8 and 3.2 metres
  // apart.
  const float out = Flat(P(place.endPoint), P(place.outPoint)) / 4;
  EXPECT_GT(out, 0.45f);
  EXPECT_LT(out, 0.8f);
  // The short step from the transfer point to the start takes 0.75 seconds, which caps it at 0.675
  // metres.
  EXPECT_LT(Flat(P(place.transferPos), P(place.startPoint)) / 0.75f, 0.9f);
  for (std::size_t i = 0; i < 6; ++i) {
    const float speed = Flat(P(place.waitPos[i]), P(place.transferPos)) / kTransferSeconds[i];
    EXPECT_GT(speed, 0.2f) << i;
    EXPECT_LT(speed, 1.0f) << i;
    EXPECT_LT(place.waitPos[i]->GetTransform().Forward().z, -0.99f) << i << " does not face the runway";
  }
  for (const scenes::Point& p : {place.startPoint, place.endPoint, place.outPoint, place.transferPos, place.waitPos[5], place.partnerSpot}) {
    // Cast from 1.5 above each point and 3 long, so it finds ground up to 1.5 below as well. A
    // floating or sunken spot shows up as a height difference over 0.02.
    const auto hit = engine::Raycast(P(p) + glm::vec3(0, 1.5f, 0), {0, -1, 0}, 3);
    ASSERT_TRUE(hit) << p->Name();
    EXPECT_NEAR(hit->point.y, P(p).y, 0.02f) << p->Name();
  }
  // The camera chain lasts one turn: 9 s down, 5 s on the end and the half-second turn, 4 s out.
  float chain = 0;
  for (const auto& path : cameras->camPaths) chain += path.moveTime;
  EXPECT_NEAR(chain, 18.5f, 1e-3f);
  // The camera paths must move the same anchor the place hands out, because the follow camera is
  // attached to that one.
  EXPECT_EQ(cameras->camPos.TryGet(), place.catwalkCamPos.TryGet());
  ASSERT_EQ(cameras->shadows.size(), 6u);
  ASSERT_EQ(cameras->shadowPos.size(), 6u);
  // Shadows begin hidden, each with its resting place under the waiting spot of the same index.
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_FALSE(cameras->shadows[i]->ActiveSelf());
    EXPECT_LT(Flat(P(cameras->shadowPos[i]), P(place.waitPos[i])), 0.05f);
  }
  ASSERT_FALSE(cameras->shadowMap.empty());
  EXPECT_NEAR(P(cameras->shadowMap[0]).y, P(place.startPoint).y, 0.03f);
}

TEST_F(CatwalkTest, TheOverviewStaysInBudget) {
  Build(false);
  CameraAt(*place.catWalkStartPos, 100);
  Shot("catwalk_overview");
  // Read after Shot, so the numbers belong to the frame just drawn from the overview.
  const engine::RenderStats s = renderer->LastStats();
  std::vector<engine::MeshRenderer*> parts;
  // Lists each active mesh with its triangles, to show which piece grew when the totals below go
  // over.
  place.catwalkStage->GetComponentsInChildren(parts);
  for (const engine::MeshRenderer* r : parts)
    if (r->Owner().ActiveInHierarchy()) std::printf("  %s: %zu triangles\n", r->Owner().Name().c_str(), r->mesh->TriangleCount());
  std::printf("catwalk overview: %llu triangles %llu draws\n", static_cast<unsigned long long>(s.triangles),
              static_cast<unsigned long long>(s.drawCalls));
  EXPECT_LE(s.triangles, kMaxTriangles);
  EXPECT_LE(s.drawCalls, kMaxDraws);
}

// A turn as the round runs it: the no-damping camera follows the anchor the paths move, zoomed to
// 115 for the walk and 100 on the end; the walker stays whole and large in every shot.
TEST_F(CatwalkTest, AWalkerFilmedAlongThePathsStaysLargeInTheFrame) {
  Build(true);
  ASSERT_NE(partner, nullptr);
  auto& vcObject = engine::CreateObject("CamNoDamping");
  auto& vc = vcObject.AddComponent<engine::VirtualCamera>();
  // The paths move the anchor, the virtual camera follows it, and the brain added below carries
  // the result to the fixture's camera, whose frame OnScreen measures.
  vc.follow = place.catwalkCamPos;
  vc.fieldOfView = 90;
  camera->Owner().AddComponent<engine::CameraBrain>();
  auto& zoom = engine::CreateObject("Zoom").AddComponent<CameraZoom>();
  zoom._virtualCameraNoDamping = vc;
  cameras->cam = vcObject;
  for (std::size_t i = 0; i < 6; ++i) cameras->ToggleShadow(static_cast<int>(i), true);
  Character& walker = Contestant("Walker", 0, P(place.startPoint), {0, 180, 0});
  // From 1, as contestant 0 is the walker and already stands at the start point.
  for (int i = 1; i < 6; ++i) Contestant("Waiting" + std::to_string(i), i, P(place.waitPos[static_cast<std::size_t>(i)]), {0, 180, 0});
  Settle();

  // The shadow is chosen, put under the walker and the paths reset before anything moves, so the
  // turn starts from a known state.
  cameras->SelectShadow(0);
  cameras->ShadowMove(walker, 0);
  cameras->ResetPos();
  CameraZoomEvent::OnZoomVirtualCameraNoDamping(115, 0.5f);
  bool arrived = false;
  walker.Catwalk(&*place.startPoint, *place.endPoint, *place.outPoint, [&] { cameras->ShadowMove(walker, 0); },
                 [&] { cameras->ShadowStop(); },
                 [&] {
                   CameraZoomEvent::OnZoomVirtualCameraNoDamping(100, 1);
                   partner->SetAnim(MaleAnimType::Happy);
                   arrived = true;
                 },
                 nullptr);
  // Started in the same frame as the walk. The paths and the walk run on their own timings and
  // match only if they begin together.
  cameras->StartDemonstration(0);
  // Times count from the start of the turn and must rise, as the loop waits out the difference:
  // 1.5, then 2.3 more to reach 3.8. With 9 seconds down and 5 on the end, 11.0 and 13.5 catch the
  // pose, and 16.5 the way out.
  struct Moment {
    double at;
    const char* name;
    bool partnerInView;
  } const moments[] = {{1.5, "walk_front_a", false}, {3.8, "walk_front_b", false}, {5.5, "walk_side_a", false},
                       {8.3, "walk_side_b", false},  {11.0, "walk_end_pose", true}, {13.5, "walk_end_pose_b", true},
                       {16.5, "walk_out", false}};
  double now = 0;
  for (const Moment& m : moments) {
    Seconds(m.at - now);
    now = m.at;
    const glm::vec3 feet = walker.Owner().GetTransform().Position();
    // Feet and a point 1.95 above them, in coordinates from -1 to 1 with 0 in the middle. A height
    // of 0.7 is thus 35 percent of the frame, and -0.33 marks the top of its lower third.
    const glm::vec2 low = OnScreen(feet), high = OnScreen(feet + glm::vec3(0, 1.95f, 0));
    EXPECT_LT(std::abs(low.y), 0.98f) << m.name << ": the feet are out of the frame";
    EXPECT_LT(std::abs(high.y), 0.98f) << m.name << ": the head is out of the frame";
    EXPECT_LT(std::abs(high.x), 0.9f) << m.name << ": the walker drifts off the side";
    EXPECT_GT(high.y - low.y, 0.7f) << m.name << ": the walker is small in the frame";
    if (m.partnerInView) {  // the end of the runway, where the vote panel takes the lower third
      EXPECT_GT(low.y, -0.33f) << m.name << ": the vote panel would cover her feet";
      const glm::vec3 head = P(place.partnerSpot) + glm::vec3(0, 1.8f, 0);
      EXPECT_LT(std::abs(OnScreen(head).x), 0.98f) << m.name << ": the partner is out of the frame";
    }
    Shot(m.name);
  }
  EXPECT_TRUE(arrived);
  // Takes the clock to 19.5 seconds, a second past the 18.5 of the whole turn, so the walker must
  // have come to rest at the out point.
  Seconds(3);
  EXPECT_LT(Flat(walker.Owner().GetTransform().Position(), P(place.outPoint)), 0.01f);
}

// Tears fall from the partner's eyes, hearts rise over his head, each only for its own result.
TEST_F(CatwalkTest, ThePartnerCriesOrCheersWithItsOwnEffect) {
  Build(true);
  ASSERT_NE(partner, nullptr);
  ASSERT_NE(partner->cry.TryGet(), nullptr);
  ASSERT_NE(partner->happy.TryGet(), nullptr);
  Settle();
  const glm::vec3 spot = P(place.partnerSpot);
  engine::SceneObject& eye = engine::CreateObject("Eye");
  // 2.2 in front of the partner and level with 1.4 above his spot, looking straight back at him.
  eye.GetTransform().SetPosition(spot + place.partnerSpot->GetTransform().Forward() * 2.2f + glm::vec3(0, 1.4f, 0));
  eye.GetTransform().LookAt(spot + glm::vec3(0, 1.4f, 0));
  CameraAt(eye, 70);
  EXPECT_TRUE(partner->cry->Particles().empty());
  EXPECT_TRUE(partner->happy->Particles().empty());
  partner->SetAnim(MaleAnimType::Cry);
  Seconds(1);
  ASSERT_FALSE(partner->cry->Particles().empty());
  EXPECT_TRUE(partner->happy->Particles().empty());
  for (const auto& tear : partner->cry->Particles()) {
    // 1.9 above the spot divides the two effects: tears stay below it and within 0.8 of him, while
    // hearts are all above it.
    EXPECT_LT(tear.position.y - spot.y, 1.9f);
    EXPECT_LT(Flat(tear.position, spot), 0.8f);
  }
  Shot("partner_cry");
  // Stopped and cleared by hand, so no tears are left in the picture of the hearts.
  partner->cry->emitting = false;
  partner->cry->Clear();
  partner->SetAnim(MaleAnimType::Happy);
  Seconds(1.5);
  ASSERT_FALSE(partner->happy->Particles().empty());
  for (const auto& heart : partner->happy->Particles()) EXPECT_GT(heart.position.y - spot.y, 1.9f);
  Shot("partner_happy");
}

}  // namespace
