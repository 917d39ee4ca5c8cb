// The salon room as built for the round: its points, its walkable ground (also while the room is
// hidden), its solid walls and furniture, and what it costs to draw from the player's camera.
// Pictures from that camera, at the entrance and at the far end, and from above, go to the build
// folder's room-sheets/.
#include <filesystem>

#include <glm/geometric.hpp>

#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/camera.h"
#include "engine/render/image_io.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "salon/map/random_pos.h"
#include "salon/map/switch_transparent_material.h"
#include "scenes/salon/room.h"
#include "scenes/salon/room_nav.h"
#include "scenes/salon/room_parts.h"
#include "support/engine_fixture.h"
#include "support/headless_gl.h"

namespace {

using scenes::kDepartments;
using scenes::kStationSpots;

constexpr glm::ivec2 kPhone{540, 960};
// The eye sits 3.5 above and 5 behind the player's feet and looks at a head 1 unit up, so the
// sight line is about 5.6 long.
constexpr float kCameraUp = 3.5f, kCameraBack = 5;
// Upper limits for a single view of the room without its booths.
constexpr std::uint64_t kRoomTriangles = 15000, kRoomDraws = 30;

// Areas lie on the floor plane, so p.y is the world's z. The comparisons are strict: with no
// margin a point on the edge is outside, while a positive margin grows the area on every side.
bool Inside(const scenes::Area& a, glm::vec2 p, float margin = 0) {
  return p.x > a.min.x - margin && p.x < a.max.x + margin && p.y > a.min.y - margin && p.y < a.max.y + margin;
}

// The GL context is shared by the suite, while the room is built anew by each test through Build.
// Shot is needed just for the pictures and the drawing costs; the other checks query the
// navigation mesh and the colliders.
class SalonRoomTest : public EngineTest {
 protected:
  static void SetUpTestSuite() { gl_.Open("salon room"); }
  static void TearDownTestSuite() { gl_.Close(); }

  void Build(bool hideRoom = false) {
    const engine::World::BuildScope scope(W());
    world = &engine::CreateObject("world");
    map = &engine::CreateObject("map", world).AddComponent<MapNavigator>();
    place = scenes::BuildSalonRoom(*world, *map);
    // Switched off before the first frame runs, so the navigation test meets a room that was never
    // active during a frame.
    if (hideRoom) place.room->SetActive(false);
  }

  std::filesystem::path Folder() const {
    // Taken from the running binary and not the working directory: a binary at build/tests/x
    // writes to build/room-sheets.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "room-sheets";
    std::filesystem::create_directories(folder);
    return folder;
  }

  // What the follow camera shows of a player at `at` facing `facing`, with the walls in its way
  // seen through as the player's camera check would have them.
  engine::RenderStats Shot(const char* name, glm::vec3 at, glm::vec3 facing, glm::ivec2 size = kPhone, bool follow = true) {
    // Made on the first shot and reused, so tests that draw nothing create no renderer, and
    // repeated shots do not add more suns or cameras.
    if (!renderer_) {
      renderer_ = std::make_unique<engine::Renderer>(E(), kPhone);
      auto& sun = engine::CreateObject("sun");
      sun.GetTransform().SetEulerAngles({50, -60, 0});
      sun.AddComponent<engine::DirectionalLight>();
      camera_ = &engine::CreateObject("camera").AddComponent<engine::Camera>();
      camera_->clearColor = {0.96f, 0.91f, 1, 1};
    }
    // Clears the navigation layer's bit, which keeps the walkable-ground geometry out of the
    // pictures and the counts.
    camera_->cullingMask = ~(1u << scenes::kNavLayer);
    const glm::vec3 head = at + glm::vec3(0, 1, 0);
    // At the entrance, (12, 0, 0) facing -x, the eye lands at (17, 3.5, 0), beyond the wall near x
    // = 15. That is why walls in the way must turn see-through. Without follow, `at` is the eye
    // itself.
    const glm::vec3 eye = follow ? at - glm::normalize(facing) * kCameraBack + glm::vec3(0, kCameraUp, 0) : at;
    camera_->fieldOfView = follow ? 90 : 52;
    camera_->Owner().GetTransform().SetPosition(eye);
    // The top view looks straight down, parallel to the usual up vector, so -x serves as up
    // instead.
    camera_->Owner().GetTransform().LookAt(follow ? head : at + facing, follow ? glm::vec3(0, 1, 0) : glm::vec3(-1, 0, 0));
    std::vector<SwitchTransparentMaterial*> walls;
    W().FindAll(walls);
    // Walls made see-through by an earlier shot stay so until reset, which would change this
    // view's picture and cost.
    for (auto* w : walls) w->SetOriginalMaterial();
    if (follow)
      for (const auto& hit : engine::RaycastAll(head, glm::normalize(eye - head), glm::length(eye - head)))
        if (auto* see = hit.collider->Owner().GetComponent<SwitchTransparentMaterial>()) see->SetTransparentMaterial();
    Frames(1);
    renderer_->SetWindowSize(size);
    const engine::Image picture = renderer_->RenderToImage(size);
    std::string error;
    EXPECT_TRUE(engine::SavePng(picture, Folder() / (std::string(name) + ".png"), error)) << error;
    // Valid for the picture just rendered; the next shot replaces it.
    return renderer_->LastStats();
  }

  engine::SceneObject* world = nullptr;
  MapNavigator* map = nullptr;
  scenes::SalonPlace place;

 private:
  static inline HeadlessGl gl_;
  std::unique_ptr<engine::Renderer> renderer_;
  engine::Camera* camera_ = nullptr;
};

TEST_F(SalonRoomTest, SpawnsAndSlotsStandOnFreeReachableFloor) {
  Build();
  Frames(2);
  // Asserted, since index 5, the player's point, is read directly below.
  ASSERT_GE(place.roomSpawns.size(), 6u);
  ASSERT_EQ(map->randomPos.size(), place.roomSpawns.size());
  EXPECT_EQ(place.roomSpawns[5]->GetTransform().Position(), glm::vec3(12, 0, 0));
  EXPECT_NEAR(place.roomSpawns[5]->GetTransform().Forward().x, -1, 1e-4) << "the player starts facing down the room";
  const engine::NavMesh* mesh = engine::CurrentNavMesh();
  ASSERT_NE(mesh, nullptr);
  const glm::vec3 start = place.roomSpawns[5]->GetTransform().Position();
  for (std::size_t i = 0; i < place.roomSpawns.size(); ++i) {
    const glm::vec3 p = place.roomSpawns[i]->GetTransform().Position();
    const glm::vec2 xz{p.x, p.z};
    EXPECT_NE(place.roomSpawns[i]->GetComponent<RandomPos>(), nullptr) << i;
    // The first six points are the starting places and must lie in the spawn area. Later ones may
    // be anywhere on the floor that passes the checks below.
    if (i < 6) {
      EXPECT_TRUE(Inside(scenes::kSpawnArea, xz)) << "spawn " << i;
    }
    // The margin keeps points half a unit clear of a department's edge, not merely outside it.
    for (const auto& d : kDepartments) EXPECT_FALSE(Inside(d.area, xz, 0.5f)) << "point " << i << " in " << d.name;
    for (const auto& s : kStationSpots) EXPECT_GT(glm::distance(xz, s.at), 2.5f) << "point " << i << " at a station";
    const auto onMesh = mesh->NearestPoint(p, 0.3f);
    ASSERT_TRUE(onMesh) << "point " << i << " off the walkable ground";
    // Being on the mesh is not enough: a point on a cut-off patch would pass the check above but
    // gives no complete path from the player's start.
    EXPECT_EQ(mesh->FindPath(start, p).status, engine::PathStatus::Complete) << "point " << i;
  }
  EXPECT_GT(place.roomSpawns.size(), 12u) << "more slots than the pick-ups of a round";
}

// Island departments face the aisle just as the wall ones face the room, so the facing alone
// cannot tell them apart: an island's sign once landed on the wall, on top of its neighbour's.
TEST(SalonSignsTest, EachSignHangsOverItsOwnDepartmentAndNoneCoversAnother) {
  std::vector<scenes::SignSpot> spots;
  for (const auto& d : kDepartments) {
    const scenes::SignSpot s = scenes::DepartmentSignSpot(d);
    // A department counts as standing by a wall when its edge comes within 1 unit of the floor's z
    // limits; otherwise it is an island and its sign must hang.
    const bool byWall = d.area.max.y > scenes::kSalonFloor.max.y - 1 || d.area.min.y < scenes::kSalonFloor.min.y + 1;
    EXPECT_EQ(s.hanging, !byWall) << d.name;
    EXPECT_GT(s.centre.x, d.area.min.x) << d.name;
    EXPECT_LT(s.centre.x, d.area.max.x) << d.name;
    if (s.hanging) {
      // Islands lie on both sides of z = 0, so the bounds are mirrored for negative areas: one
      // from z = -6 to -3 needs a sign with |z| between 3 and 6.
      EXPECT_GT(std::abs(s.centre.z), d.area.min.y < 0 ? -d.area.max.y : d.area.min.y) << d.name << " over its island";
      EXPECT_LT(std::abs(s.centre.z), d.area.min.y < 0 ? -d.area.min.y : d.area.max.y) << d.name << " over its island";
      // Subtracting the whole letter height, not half, leaves some clearance below the letters.
      EXPECT_GT(s.centre.y - s.letterHeight, 2.5f) << d.name << " over the contestants' heads";
      EXPECT_LT(s.centre.y, scenes::kWallHeight - 1) << d.name;
    } else {
      EXPECT_LT(scenes::kSalonFloor.max.y - std::abs(s.centre.z), 0.6f) << d.name << " on its wall";
      // The vector points from the middle of the room towards the sign's wall, so a negative
      // product means the front looks back inside: at positive z, front.z must be negative.
      EXPECT_LT(glm::dot(s.front, glm::vec3(0, 0, s.centre.z)), 0) << d.name << " faces into the room";
    }
    spots.push_back(s);
  }
  // Visits each pair once. Indices match kDepartments because the loop above pushes one spot per
  // department, in order.
  for (std::size_t a = 0; a < spots.size(); ++a)
    for (std::size_t b = a + 1; b < spots.size(); ++b)
      EXPECT_GT(glm::distance(spots[a].centre, spots[b].centre), 2.5f) << kDepartments[a].name << " and " << kDepartments[b].name;
}

TEST_F(SalonRoomTest, TheGroundIsWalkableWhileTheRoomIsHiddenAndKeepsOutOfFurniture) {
  Build(/*hideRoom=*/true);
  Frames(2);
  const engine::NavMesh* mesh = engine::CurrentNavMesh();
  ASSERT_NE(mesh, nullptr);
  // Aisles, the station end and the entrance are walkable and joined.
  const glm::vec3 door{12, 0, 0};
  // The small search radius below means these points must themselves be on the ground, or within
  // 0.2 of it.
  for (glm::vec3 p : {glm::vec3(-3, 0, 6.5f), glm::vec3(-10.5f, 0, 0), glm::vec3(0.5f, 0, -6.5f), glm::vec3(11.5f, 0, -8.5f)}) {
    ASSERT_TRUE(mesh->NearestPoint(p, 0.2f)) << p.x << " " << p.z;
    EXPECT_EQ(mesh->FindPath(door, p).status, engine::PathStatus::Complete) << p.x << " " << p.z;
  }
  // Nobody stands in a plant or a sofa, nor outside the door.
  std::size_t furniture = 0;
  for (const engine::SceneObject* o : place.room->Children()) {
    if (o->Name() != "plant" && o->Name() != "sofa") continue;
    ++furniture;
    EXPECT_FALSE(mesh->NearestPoint(o->GetTransform().Position(), 0.6f)) << o->Name() << " at " << o->GetTransform().Position().x;
  }
  // Guards the loop above, which would pass without checking anything if the objects were renamed
  // or no longer direct children of the room.
  EXPECT_EQ(furniture, 8u);
  EXPECT_FALSE(mesh->NearestPoint({16.5f, 0, 0}, 1.0f)) << "the garden outside is not walkable";
}

TEST_F(SalonRoomTest, WallsAndTheRopeAreSolidAndWallsCanBeSeenThrough) {
  Build();
  Frames(2);
  // `reach` is the farthest hit allowed, and the hit must also be no more than 1 unit nearer. With
  // 12.05 the surface has to be between 11.05 and 12.05 away, so furniture standing in front of a
  // wall fails the check.
  struct Ray {
    glm::vec3 from, direction;
    float reach;
  };
  const Ray rays[] = {
      {{0, 1, 0}, {0, 0, 1}, 12.05f},  {{0, 1, 0}, {0, 0, -1}, 12.05f}, {{0, 1, 5}, {-1, 0, 0}, 15.05f},
      {{12, 0.6f, 6}, {1, 0, 0}, 3.05f}, {{12, 0.6f, 0}, {1, 0, 0}, 2.5f},  // the last: the rope
  };
  for (const Ray& r : rays) {
    // Cast well past every reach, so a surface standing too far away fails on its distance instead
    // of counting as no hit.
    const auto hit = engine::Raycast(r.from, r.direction, 40);
    ASSERT_TRUE(hit) << r.direction.x << " " << r.direction.z;
    EXPECT_LE(hit->distance, r.reach);
    EXPECT_GT(hit->distance, r.reach - 1);
    EXPECT_NE(hit->collider->Owner().GetComponent<SwitchTransparentMaterial>(), nullptr) << "a wall";
  }
  // Same direction as the rope's ray but at height 2.5 instead of 0.6, and nothing may be hit for
  // 10 units.
  EXPECT_FALSE(engine::Raycast({12, 2.5f, 0}, {1, 0, 0}, 10)) << "the entrance is open above the rope";
}

TEST_F(SalonRoomTest, PicturesFromThePlayersCameraStayInBudget) {
  Build();
  Frames(2);
  struct View {
    const char* name;
    glm::vec3 at, facing;
  };
  // Facings need not be unit length, as north_aisle shows; Shot normalizes them for the follow
  // camera.
  const View views[] = {
      {"entrance", {12, 0, 0}, {-1, 0, 0}},      {"far_end", {-9, 0, 0}, {1, 0, 0}},
      {"north_aisle", {6, 0, 6.5f}, {-1, 0, 0.3f}}, {"tops", {5, 0, 6}, {0, 0, 1}},
      {"stations", {-6, 0, 0}, {-1, 0, 0}},
  };
  for (const View& v : views) {
    const engine::RenderStats stats = Shot(v.name, v.at, v.facing);
    EXPECT_LE(stats.triangles, kRoomTriangles) << v.name;
    EXPECT_LE(stats.drawCalls, kRoomDraws) << v.name;
    // A lower bound, because an empty picture would meet both budgets.
    EXPECT_GT(stats.triangles, 1000u) << v.name << " shows the room";
    std::printf("%s: %llu triangles, %llu draws\n", v.name, (unsigned long long)stats.triangles,
                (unsigned long long)stats.drawCalls);
  }
  // An overview for looking at, seen from 32 units up; its cost is not held to the budget.
  Shot("top", {0, 32, 0}, {0, -1, 0}, {960, 800}, false);
}

}  // namespace
