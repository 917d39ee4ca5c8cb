// Contact sheets of the doll's clips on the baked rigs as the game builds them (flat scalable
// bones, skinned meshes): every clip shown by the rig's Animator at eight times, front and side
// (a pose once, also three-quarters), the partner's clips on the male rig and the rest on the
// female one, into the build folder's anim-sheets/doll/. Each drawing is checked to show the
// doll whole inside its frame.
#include <map>

#include <fmt/format.h>

#include "body/modify/body_ranges.h"
#include "engine/anim_mannequin.h"
#include "engine/anim_sheet.h"
#include "engine/animation/skeletal/anim_loaders.h"
#include "engine/animation/skeletal/animator.h"
#include "engine/animation/skeletal/clip/clip.h"
#include "engine/animation/skeletal/graph/anim_graph.h"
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

  // Only `shown` in the picture.
  void Show(const scenes::DollRig* shown) {
    for (auto& [key, rig] : rigs_) rig.object->SetActive(&rig == shown);
  }

  Image Shot(const sheet::View& view) {
    sheet::Aim(*camera_, view, forward_);
    return renderer_->RenderToImage(kCell);
  }

  static HeadlessGl gl_;
  std::unique_ptr<engine::Renderer> renderer_;
  engine::Camera* camera_ = nullptr;
  glm::vec3 forward_{0, 0, 1};  // where the rigs face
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
    const auto clip = Load<engine::Clip>("anims/" + name);
    ASSERT_NE(clip, nullptr);
    scenes::DollRig& rig = rigs_[name.rfind("Male_", 0) == 0 ? "Male" : "Female"];
    Show(&rig);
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

}  // namespace
