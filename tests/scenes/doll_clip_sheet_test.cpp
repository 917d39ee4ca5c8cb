// Contact sheets of the doll's clips on the baked rigs as the game builds them (flat scalable
// bones, skinned meshes): every clip shown by the rig's Animator at eight times, front and side
// (a pose once, also three-quarters), the partner's clips on the male rig and the rest on the
// female one, into the build folder's anim-sheets/doll/; and the female doll run through its
// graph. Each drawing is checked to show the doll whole inside its frame.
#include <functional>
#include <map>

#include "body/modify/body_ranges.h"
#include "engine/anim_mannequin.h"
#include "engine/anim_sheet.h"
#include "engine/animation/skeletal/anim_loaders.h"
#include "engine/animation/skeletal/animator.h"
#include "engine/animation/skeletal/clip/clip.h"
#include "engine/animation/skeletal/graph/anim_graph.h"
#include "engine/animation/skeletal/graph/clip_overrides.h"
#include "engine/assets/asset_store.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/model.h"
#include "engine/render/render_loaders.h"
#include "engine/render/renderer.h"
#include "scenes/props/doll_rig.h"
#include "support/engine_fixture.h"
#include "support/headless_gl.h"

namespace {

using engine::Image;
using sheet::kCell;

constexpr float kSeat = 0.44f;  // the stool's height, as the sitting clip gives it

class DollSheets : public EngineTest {
 protected:
  static void SetUpTestSuite() { gl_.Open("doll sheets"); }
  static void TearDownTestSuite() { gl_.Close(); }

  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_NE(gl_.context, nullptr);
    renderer_ = std::make_unique<engine::Renderer>(E(), kCell);
    renderer_->samples = 4;
    E().Assets().SetRoot(doll::BakedContent());
    engine::RegisterRenderLoaders(E().Assets());
    engine::RegisterAnimationLoaders(E().Assets());

    auto& camera = engine::CreateObject("Camera");
    camera_ = &camera.AddComponent<engine::Camera>();
    camera_->fieldOfView = sheet::FieldOfView();
    camera_->clearColor = {0.97f, 0.95f, 0.97f, 1};
    auto& sun = engine::CreateObject("Light");
    sun.GetTransform().SetEulerAngles({40, -30, 0});
    sun.AddComponent<engine::DirectionalLight>();
    auto& floor = engine::CreateObject("Floor");
    auto& shape = floor.AddComponent<engine::MeshRenderer>();
    shape.mesh = engine::MakePlane({3, 3});
    shape.materials.push_back(std::make_shared<engine::Material>());
    shape.materials[0]->baseColor = {0.86f, 0.84f, 0.88f, 1};
    auto& stool = engine::CreateObject("Stool");
    auto& seat = stool.AddComponent<engine::MeshRenderer>();
    seat.mesh = engine::MakeBox({0.34f, kSeat, 0.34f});
    seat.materials.push_back(std::make_shared<engine::Material>());
    seat.materials[0]->baseColor = {0.75f, 0.62f, 0.5f, 1};
    stool_ = &stool;

    scenes::DollParts parts;
    scenes::ReadSkeletonTable(doll::ReadFile(doll::BakedContent() / "models" / "skeleton.json"), "skeleton.json", parts);
    parts.ranges = E().Assets().LoadData<BodyRanges>("BodyRanges");
    ASSERT_NE(parts.ranges, nullptr);
    for (auto [key, gender] : {std::pair{"Female", GenderType::Female}, std::pair{"Male", GenderType::Male}}) {
      parts.model = Load<engine::Model>(std::string("models/rigs/") + key);
      ASSERT_NE(parts.model, nullptr);
      const engine::World::BuildScope scope(W());
      scenes::DollRig rig = scenes::BuildDoll(engine::CreateObject("Stage"), key, gender, parts);
      rig.animator->SetEnabled(false);  // shown a pose at a time, never advanced
      forward_ = doll::Forward(*rig.animator->GetSkeleton());
      rigs_[key] = rig;
    }
    stool_->GetTransform().SetPosition(glm::vec3(0, kSeat / 2, 0) - 0.03f * forward_);
    Step();
  }

  void TearDown() override {
    renderer_.reset();
    EngineTest::TearDown();
  }

  template <class T>
  std::shared_ptr<T> Load(const std::string& key) {
    auto handle = E().Assets().LoadAsync<T>(key);
    handle.WaitForCompletion();
    EXPECT_EQ(handle.Status(), engine::AssetStatus::Succeeded) << key << ": " << handle.Error();
    return handle.Result();
  }

  // One frame, for the bone system to place the flat bones from their parents (late frame). Its
  // drawing into the hidden window is left unsampled: a resolve there fails.
  void Step() {
    renderer_->samples = 1;
    Frames(1);
    renderer_->samples = 4;
  }

  // Only `shown` (and the stool when asked) in the picture.
  void Show(const scenes::DollRig* shown, bool stool = false) {
    for (auto& [key, rig] : rigs_) rig.object->SetActive(&rig == shown);
    stool_->SetActive(stool);
  }

  Image Shot(const sheet::View& view) {
    sheet::Aim(*camera_, view, forward_);
    return renderer_->RenderToImage(kCell);
  }

  static HeadlessGl gl_;
  std::unique_ptr<engine::Renderer> renderer_;
  engine::Camera* camera_ = nullptr;
  glm::vec3 forward_{0, 0, 1};  // where the rigs face
  engine::SceneObject* stool_ = nullptr;  // drawn under the sitting doll
  std::map<std::string, scenes::DollRig> rigs_;
};

HeadlessGl DollSheets::gl_;

// Where a cell differs from the empty view: at its edges means the doll is cut off.
bool ClearOfTheEdges(const Image& cell, const Image& empty) {
  for (int y = 0; y < cell.height; ++y)
    for (int x = 0; x < cell.width; ++x) {
      if (x >= 2 && y >= 2 && x < cell.width - 2 && y < cell.height - 2) continue;
      const std::size_t i = (std::size_t(y) * cell.width + x) * 4;
      for (int c = 0; c < 3; ++c)
        if (std::abs(int(cell.rgba[i + c]) - int(empty.rgba[i + c])) > 24) return false;
    }
  return true;
}

TEST_F(DollSheets, EveryClipOnTheBakedRigsStaysInItsFrame) {
  const sheet::View* const all[] = {&sheet::kFront, &sheet::kThreeQuarter, &sheet::kSide};
  std::map<const sheet::View*, Image> empty;
  Show(nullptr);
  for (const sheet::View* v : all) empty[v] = Shot(*v);
  std::map<std::string, std::vector<Image>> sheets;
  for (const std::string& name : doll::ClipNames()) {
    SCOPED_TRACE(name);
    const auto clip = Load<engine::Clip>("clips/" + name);
    ASSERT_NE(clip, nullptr);
    scenes::DollRig& rig = rigs_[name.rfind("Male_", 0) == 0 ? "Male" : "Female"];
    Show(&rig, name == "Doll_Sit");
    const bool still = sheet::KindOf(name) == "Pose";
    const std::vector<const sheet::View*> views = still ? std::vector<const sheet::View*>(std::begin(all), std::end(all))
                                                        : std::vector<const sheet::View*>{&sheet::kFront, &sheet::kSide};
    Image strip = sheet::Blank((still ? 3 : sheet::kTimes) * kCell.x, (still ? 1 : 2) * kCell.y);
    for (int i = 0; i < (still ? 1 : sheet::kTimes); ++i) {
      const float t = sheet::TimeOf(clip->length, clip->loop, i);
      rig.animator->ShowClip(*clip, t);
      Step();
      for (std::size_t v = 0; v < views.size(); ++v) {
        const Image cell = Shot(*views[v]);
        EXPECT_TRUE(ClearOfTheEdges(cell, empty[views[v]])) << "at " << t << " s the doll leaves the " << views[v]->name << " view";
        sheet::Blit(strip, cell, (still ? static_cast<int>(v) : i) * kCell.x, (still ? 0 : static_cast<int>(v)) * kCell.y);
      }
    }
    sheet::Save(strip, sheet::Folder("doll") / (name + ".png"));
    sheets[sheet::KindOf(name)].push_back(std::move(strip));
  }
  for (const auto& [kind, strips] : sheets)
    sheet::Save(sheet::Grid(strips, kind == "Pose" ? 3 : 1), sheet::Folder("doll") / ("sheet_" + kind + ".png"));
}

// The female doll through its graph as the characters drive it, the pose clips swapped in as the
// game swaps them (the new pose into the second pose state, blended over a third of a second,
// then into the first as well): a picture every quarter second, twelve to a row, in
// anim-sheets/doll/graph_Doll.png. Each step reaches its state and keeps the doll in frame.
TEST_F(DollSheets, TheDollGraphPlaysItsStatesInTurn) {
  const auto graph = Load<engine::AnimGraph>("clips/Doll.graph");
  ASSERT_NE(graph, nullptr);
  auto overrides = std::make_shared<engine::ClipOverrides>(graph);
  scenes::DollRig& rig = rigs_["Female"];
  engine::Animator& animator = *rig.animator;
  animator.SetController(overrides);
  Show(&rig);
  Show(nullptr);
  const Image empty = Shot(sheet::kFront);
  Show(&rig);

  std::vector<Image> shots;
  float sinceShot = 1;
  const auto play = [&](float seconds) {
    for (float t = 0; t < seconds; t += 1.f / 60) {
      animator.Advance(1.f / 60);
      if ((sinceShot += 1.f / 60) < 0.25f) continue;
      sinceShot = 0;
      Step();
      shots.push_back(Shot(sheet::kFront));
      EXPECT_TRUE(ClearOfTheEdges(shots.back(), empty)) << "the doll leaves the frame in " << animator.CurrentState();
    }
  };
  const auto bools = [&](bool move, bool pose, bool sit, bool win) {
    animator.SetBool("bMove", move), animator.SetBool("bPose", pose), animator.SetBool("bSit", sit), animator.SetBool("bWin", win);
  };
  const auto swapPose = [&](const std::string& name) {
    const auto clip = Load<engine::Clip>("clips/" + name);
    std::vector<engine::ClipOverrides::Pair> pairs;
    overrides->GetOverrides(pairs);
    for (auto& [source, replacement] : pairs)
      if (source->name.find("pose2_converted") != std::string::npos) replacement = clip;
    overrides->ApplyOverrides(pairs);
    for (float f = 0; f < 1; f += 3.f / 60) animator.SetFloat("fPose", f), play(1.f / 60);
    for (auto& [source, replacement] : pairs)
      if (source->name.find("pose1_converted") != std::string::npos) replacement = clip;
    overrides->ApplyOverrides(pairs);
    animator.SetFloat("fPose", 0);
  };
  struct Step {
    const char* state;
    std::function<void()> set;
    float seconds;
  };
  const Step steps[] = {
      {"Idle", [&] { bools(false, false, false, false), animator.SetFloat("fIdle", 0); }, 1.5f},
      {"Idle", [&] { animator.SetFloat("fIdle", 1); }, 1},
      {"Move", [&] { bools(true, false, false, false), animator.SetFloat("fRandomWalk", 0), animator.SetFloat("fStep", 1); }, 2.4f},
      {"Move", [&] { animator.SetFloat("fRandomWalk", 1), animator.SetFloat("fStep", 0); }, 1.4f},
      {"Pose", [&] { bools(false, true, false, false), swapPose("Doll_Pose05"); }, 1.5f},
      {"Pose", [&] { swapPose("Doll_Pose10"); }, 1.5f},
      {"Pose", [&] { swapPose("Doll_Pose17"); }, 1},
      {"Idle", [&] { bools(false, false, false, false); }, 0.75f},
      {"Sit", [&] { bools(false, false, true, false); }, 1.5f},
      {"Win", [&] { bools(false, false, false, true), animator.SetFloat("fWin", 0); }, 2.4f},
      {"Idle", [&] { bools(false, false, false, false); }, 0.75f},
      {"ModifyPathTree", [&] { animator.SetFloat("fPath", 5), animator.Play("ModifyPathTree", 0.2f); }, 1.5f},
      {"Idle", [] {}, 1.5f},
  };
  for (const Step& step : steps) {
    step.set();
    play(step.seconds);
    EXPECT_EQ(animator.CurrentState(), step.state);
  }
  sheet::Save(sheet::Grid(shots, 12), sheet::Folder("doll") / "graph_Doll.png");
}

}  // namespace
