// Five rivals in the whole salon (room, stations, booths, the game's own items) for a round's
// first minute: they keep to the walkable floor unless seated at a station, plant their feet on
// the floor whatever their bodies, never stand still for long, and get dressed.
// Pictures every fifteen seconds, from above and from a corner, go to the build folder's bots-sheets/.
#include <filesystem>
#include <fmt/format.h>

#include "character/character_so.h"
#include "engine/anim_mannequin.h"
#include "engine/animation/skeletal/graph/anim_graph.h"
#include "engine/animation/skeletal/graph/clip_overrides.h"
#include "engine/assets/asset_store.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/camera.h"
#include "engine/render/image_io.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "salon/map/map_navigator.h"
#include "scenes/contestants/bots.h"
#include "scenes/salon/booths.h"
#include "scenes/salon/room.h"
#include "scenes/salon/room_nav.h"
#include "scenes/salon/stations.h"
#include "support/engine_fixture.h"
#include "support/headless_gl.h"

namespace {

// Portrait size in pixels, used both for the renderer's window and for each saved picture, so the
// camera's framing and the files agree.
constexpr glm::ivec2 kShot{540, 960};

class BotsInTheSalon : public EngineTest {
 protected:
  static void SetUpTestSuite() { gl_.Open("bots"); }
  static void TearDownTestSuite() { gl_.Close(); }

  // Order matters here: the character parts load first because BuildBots takes them, and the
  // navigator exists before the room, stations and booths, which are each handed it while being
  // built. The rivals come after the places they visit.
  void SetUp() override {
    EngineTest::SetUp();
    engine::AssetStore& store = E().Assets();
    doll::UseBakedContent(store);
    scenes::CharacterParts parts;
    scenes::ReadSkeletonTable(doll::ReadFile(doll::BakedContent() / "models/skeleton.json"), "skeleton.json", parts.doll);
    parts.doll.graph = Load<engine::AnimGraph>("clips/Doll.graph");
    parts.doll.overrides = std::make_shared<engine::ClipOverrides>(parts.doll.graph);
    parts.doll.ranges = store.LoadData<BodyRanges>("BodyRanges");
    for (auto [gender, key] : {std::pair{GenderType::Female, "models/rigs/Female"}, std::pair{GenderType::Male, "models/rigs/Male"},
                               std::pair{GenderType::WeirdFemale, "models/rigs/WeirdFemale"}})
      parts.models[gender] = Load<engine::Model>(key);
    const engine::World::BuildScope scope(W());
    engine::SceneObject& world = engine::CreateObject("world");
    map = &engine::CreateObject("map", &world).AddComponent<MapNavigator>();
    const scenes::SalonPlace place = scenes::BuildSalonRoom(world, *map);
    scenes::BuildStations(*place.room, *map);
    scenes::BuildBooths(*place.room, *map);
    bots = scenes::BuildBots(world, parts, manager);
    auto& sun = engine::CreateObject("sun");
    sun.GetTransform().SetEulerAngles({50, -60, 0});
    sun.AddComponent<engine::DirectionalLight>();
    camera = &engine::CreateObject("camera").AddComponent<engine::Camera>();
    camera->clearColor = {0.96f, 0.91f, 1, 1};
    // All bits set except the one for kNavLayer, so whatever lies on that layer stays out of the
    // pictures.
    camera->cullingMask = ~(1u << scenes::kNavLayer);
  }

  template <class T>
  std::shared_ptr<T> Load(const std::string& key) {
    auto handle = E().Assets().LoadAsync<T>(key);
    handle.WaitForCompletion();
    // Throwing ends SetUp with the key in the message, instead of letting a missing asset go on
    // into the character parts.
    if (handle.Status() != engine::AssetStatus::Succeeded) throw std::runtime_error(key + ": " + handle.Error());
    return handle.Result();
  }
  // Steps frames while loads are pending, 1200 at most, then one more so that the last arrivals
  // get a frame to be used. Running into the limit is not reported here.
  void Settle() {
    for (int i = 0; i < 1200 && E().Assets().LoadingCount() > 0; ++i) Frames(1);
    Frames(1);
  }

  void Shot(const std::string& name, glm::vec3 eye, glm::vec3 at, float fieldOfView) {
    // Made at the first picture, so the settling frames before it run without a renderer; later
    // pictures reuse it.
    if (!renderer) renderer = std::make_unique<engine::Renderer>(E(), kShot);
    camera->fieldOfView = fieldOfView;
    camera->Owner().GetTransform().SetPosition(eye);
    camera->Owner().GetTransform().LookAt(at, glm::vec3(0, 1, 0));
    // This advances the world too. The test takes two pictures at frames 0, 915, 1830 and 2745, so
    // eight frames pass in which no rival is measured.
    Frames(1);
    // The path goes up twice from the running program: build/bin/test gives build/bots-sheets.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bots-sheets";
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_TRUE(engine::SavePng(renderer->RenderToImage(kShot), folder / (name + ".png"), error)) << error;
  }

  MapNavigator* map = nullptr;
  BotModifyManager* manager = nullptr;
  std::vector<Bot*> bots;
  engine::Camera* camera = nullptr;
  std::unique_ptr<engine::Renderer> renderer;

 private:
  static inline HeadlessGl gl_;
};

TEST_F(BotsInTheSalon, WalkToBoothsAndStationsOnTheFloorAndNeverStandStuck) {
  Settle();
  Seconds(2);
  Settle();
  const CharacterSO* data = manager->characterData.TryGet();
  ASSERT_TRUE(data && !data->botForm.empty());
  map->inRoom = true;
  for (std::size_t i = 0; i < bots.size(); ++i) {
    // The forms wrap around when there are fewer than rivals: with three, rivals 0 to 4 get forms
    // 0, 1, 2, 0, 1. The spawn points below are not wrapped, so the map needs one for each rival.
    bots[i]->StartTheme(data->botForm[i % data->botForm.size()]);
    // The lobby walk stops before the rival is moved, and the new one starts only from the spawn
    // point.
    bots[i]->StopRandomMove();
    bots[i]->Owner().GetTransform().SetPosition(map->randomPos[i]->GetTransform().Position());
    bots[i]->StartRandomMove();
  }
  std::vector<int> stations(bots.size(), 0);
  std::vector<double> still(bots.size(), 0), longestStill(bots.size(), 0);
  std::vector<glm::vec3> last(bots.size());
  std::vector<const CustomizeItem*> at(bots.size(), nullptr);
  for (std::size_t i = 0; i < bots.size(); ++i) last[i] = bots[i]->Owner().GetTransform().Position();
  const engine::NavMesh* mesh = engine::CurrentNavMesh();
  ASSERT_NE(mesh, nullptr);
  int offFloor = 0, sunkOrHovering = 0;
  float worstFoot = 0;
  // The lowest a foot marker came in each second of walking: a planted foot is on the floor.
  std::vector<float> lowest(bots.size(), 1e9f);
  std::vector<bool> walkedAll(bots.size(), true);
  // A second is counted as 61 frames, so 3660 frames make sixty windows. Each closes on its frame
  // 60 before that frame is sampled, which puts the sample in the next window.
  for (int frame = 0; frame < 60 * 61; ++frame) {
    Frames(1);
    if (frame % 61 == 60)
      for (std::size_t i = 0; i < bots.size(); ++i) {
        // Judged only if the rival was on its feet for the whole window and a foot marker was
        // seen; 1e9 stands for no marker yet.
        if (walkedAll[i] && lowest[i] < 1e8f) {
          worstFoot = std::max(worstFoot, std::abs(lowest[i]));
          // The floor is taken to be at height 0. A lowest foot at 0.1 hovers and one at -0.1 is
          // sunk, and both count; 0.05 passes.
          if (std::abs(lowest[i]) > 0.08f) ++sunkOrHovering;
        }
        lowest[i] = 1e9f;
        walkedAll[i] = true;
      }
    if (frame % (15 * 61) == 0) {
      const int s = frame / 61;
      // The small z offset keeps the line of sight from being parallel to the up vector, which
      // would leave LookAt without a defined roll.
      Shot(fmt::format("top_{:02}", s), {0, 30, 0.01f}, {0, 0, 0}, 60);
      Shot(fmt::format("corner_{:02}", s), {12, 7, 9}, {-4, 0, -2}, 60);
    }
    for (std::size_t i = 0; i < bots.size(); ++i) {
      Bot& b = *bots[i];
      const glm::vec3 p = b.Owner().GetTransform().Position();
      const CustomizeItem* station = b.TargetCustomizeItem();
      // Counted in the frame the target becomes a new station: keeping it for many frames adds
      // one, while dropping it and taking it again adds another.
      if (station && station != at[i]) ++stations[i];
      at[i] = station;
      // Having a target is not enough, since a rival still walking to its station has one too; the
      // agent is switched off only while it is held there.
      const bool seated = station && !b.agent->IsActiveAndEnabled();
      // A streak in seconds: moving a thousandth of a unit or more, or being seated, sets it back
      // to 0, so time in a chair never counts as being stuck.
      still[i] = glm::distance(p, last[i]) < 1e-3f && !seated ? still[i] + kFrame : 0;
      longestStill[i] = std::max(longestStill[i], still[i]);
      last[i] = p;
      if (seated) walkedAll[i] = false;
      if (seated) continue;
      const auto onMesh = mesh->NearestPoint(p, 0.5f);
      // Compared in x and z only, so height plays no part. No mesh within 0.5 counts as off the
      // floor, as does a sideways gap of 0.06, while 0.04 passes.
      if (!onMesh || glm::distance(glm::vec2(onMesh->x, onMesh->z), glm::vec2(p.x, p.z)) > 0.05f) ++offFloor;
      if (engine::SceneObject* foot = b.GetActiveCheckPos()) lowest[i] = std::min(lowest[i], foot->GetTransform().Position().y);
    }
  }
  EXPECT_EQ(offFloor, 0) << "frames of a walking rival off the walkable floor";
  EXPECT_EQ(sunkOrHovering, 0) << "seconds of walking with no foot on the floor (sunk or hovering); worst " << worstFoot;
  int dressed = 0, served = 0;
  for (std::size_t i = 0; i < bots.size(); ++i) {
    SCOPED_TRACE(bots[i]->Owner().Name());
    EXPECT_LT(longestStill[i], 6) << "stood still on its own feet for long";
    dressed += bots[i]->WornKinds() > 1 ? 1 : 0;
    served += stations[i] > 0 ? 1 : 0;
  }
  EXPECT_GE(dressed, 4) << "rivals wearing something from the booths besides their hair";
  // One body machine, hair salon, make-up table and skin booth for five: not all get a turn.
  EXPECT_GE(served, 3) << "rivals who used a station";
}

}  // namespace
