// Contact sheets of the doll's clips, drawn on the mannequin (anim_mannequin.h) of the baked
// female and male rigs' skeletons by the game's renderer through an Animator: every clip at
// eight times from the front and from the side (a pose once, from the front, three-quarters and
// the side), into the build folder's anim-sheets/mannequin/: a strip per clip and a sheet per kind. Left limbs are coral, right
// limbs teal, the floor has a line every quarter metre, the sitting doll gets its stool. The
// drawings are checked where a picture shows the fault: the figure stays inside its frame, no
// clip shows the bind pose, and the eighteen poses differ from one another in silhouette.
#include <cmath>
#include <map>

#include <fmt/format.h>
#include <glm/gtx/quaternion.hpp>

#include "engine/anim_mannequin.h"
#include "engine/anim_sheet.h"
#include "engine/animation/skeletal/anim_loaders.h"
#include "engine/animation/skeletal/animator.h"
#include "engine/animation/skeletal/pose/skeleton_sources.h"
#include "engine/assets/asset_store.h"
#include "engine/render/model.h"
#include "engine/render/render_loaders.h"
#include "engine/render_fixture.h"

namespace {

using engine::Image;
using sheet::kCell;

constexpr float kSeat = 0.44f;  // the stool's height, as the sitting clip gives it

// A capsule along +y from 0 to `length`, its radius going from r0 to r1.
std::shared_ptr<engine::Mesh> MakeCapsule(float length, float r0, float r1) {
  auto mesh = std::make_shared<engine::Mesh>("capsule");
  constexpr int kRings = 8, kSegments = 16;
  for (int ring = 0; ring <= 2 * kRings + 1; ++ring) {
    const bool top = ring > kRings;
    const float phi = glm::radians(-90.f + 90.f * static_cast<float>(top ? ring - 1 : ring) / kRings);
    const float r = top ? r1 : r0, y = (top ? length : 0) + r * std::sin(phi);
    for (int s = 0; s <= kSegments; ++s) {
      const float theta = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
      const glm::vec3 n{std::cos(phi) * std::cos(theta), std::sin(phi), std::cos(phi) * std::sin(theta)};
      mesh->positions.push_back({r * n.x, y, r * n.z});
      mesh->normals.push_back(n);
    }
  }
  for (std::uint32_t ring = 0; ring < 2 * kRings + 1; ++ring)
    for (std::uint32_t s = 0; s < kSegments; ++s) {
      const std::uint32_t a = ring * (kSegments + 1) + s, b = a + kSegments + 1;
      for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) mesh->indices.push_back(i);
    }
  engine::WindByNormals(*mesh);
  mesh->Changed();
  return mesh;
}

// The figure's pixels in a cell: where it differs from the same view without the figure.
std::vector<bool> Silhouette(const Image& cell, const Image& empty) {
  std::vector<bool> mask(std::size_t(cell.width) * cell.height);
  for (std::size_t p = 0; p < mask.size(); ++p)
    for (int c = 0; c < 3; ++c)
      if (std::abs(int(cell.rgba[p * 4 + c]) - int(empty.rgba[p * 4 + c])) > 24) mask[p] = true;
  return mask;
}

// Whether the figure keeps clear of the cell's edges.
bool Inside(const std::vector<bool>& figure, glm::ivec2 size) {
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x)
      if ((x < 2 || y < 2 || x >= size.x - 2 || y >= size.y - 2) && figure[std::size_t(y) * size.x + x]) return false;
  return true;
}

// How much two silhouettes differ: the pixels in one only, over the pixels in either.
float Unlike(const std::vector<bool>& a, const std::vector<bool>& b) {
  int either = 0, one = 0;
  for (std::size_t i = 0; i < a.size(); ++i) either += a[i] || b[i], one += a[i] != b[i];
  return either ? static_cast<float>(one) / static_cast<float>(either) : 0;
}

class AnimSheets : public RenderTest {
 protected:
  struct Mannequin {
    engine::SceneObject* object = nullptr;
    engine::Animator* animator = nullptr;
  };

  void SetUp() override {
    RenderTest::SetUp();
    R().samples = 4;
    doll::UseBakedContent(E().Assets());
    for (const char* name : {"Female", "Male"}) {
      const auto skeleton = doll::RigSkeleton(E().Assets(), name);
      forward_ = doll::Forward(*skeleton);
      Mannequin m;
      m.object = &engine::CreateObject(name);
      Dress(*skeleton, doll::MakeBones(*m.object, *skeleton));
      m.animator = &m.object->AddComponent<engine::Animator>();
      m.animator->SetSkeleton(skeleton);
      mannequins_[name] = m;
    }
    Floor();
    stool_ = &AddMesh(engine::MakeBox({0.34f, kSeat, 0.34f}), Colored({0.75f, 0.62f, 0.5f, 1}), glm::vec3(0, kSeat / 2, 0) - 0.03f * forward_, "Stool").Owner();
    camera_ = &AddCamera({0, 1, 9}, sheet::kAim, sheet::FieldOfView());
    camera_->clearColor = {0.97f, 0.95f, 0.97f, 1};
  }

  void Dress(const engine::Skeleton& skeleton, const std::vector<engine::SceneObject*>& bones) {
    const std::map<doll::Tint, glm::vec4> colours = {
        {doll::Tint::Skin, {1.0f, 0.84f, 0.74f, 1}}, {doll::Tint::Top, {1.0f, 0.72f, 0.84f, 1}},
        {doll::Tint::Bottom, {0.6f, 0.52f, 0.92f, 1}}, {doll::Tint::Left, {0.97f, 0.52f, 0.45f, 1}},
        {doll::Tint::Right, {0.3f, 0.7f, 0.74f, 1}}, {doll::Tint::Face, {0.3f, 0.2f, 0.3f, 1}}};
    std::map<doll::Tint, std::shared_ptr<engine::Material>> materials;
    for (const auto& [tint, colour] : colours) {
      materials[tint] = Colored(colour);
      materials[tint]->gloss = 0.2f;
    }
    auto sphere = engine::MakeSphere(1, 12, 18);
    for (const doll::Shape& shape : doll::AllShapes()) {
      auto& piece = engine::CreateObject("shape", bones[static_cast<std::size_t>(skeleton.Find(shape.bone))]);
      auto& drawn = piece.AddComponent<engine::MeshRenderer>();
      drawn.materials.push_back(materials[shape.tint]);
      auto& t = piece.GetTransform();
      t.SetLocalPosition(shape.a - doll::RestJoint(skeleton, shape.bone));
      if (shape.capsule) {
        const glm::vec3 along = shape.b - shape.a;
        drawn.mesh = MakeCapsule(glm::length(along), shape.ra, shape.rb);
        t.SetLocalRotation(glm::rotation(glm::vec3(0, 1, 0), glm::normalize(along)));
      } else {
        drawn.mesh = sphere;
        t.SetLocalEulerAngles({0, 0, shape.turnZ});
        t.SetLocalScale(shape.b);
      }
    }
  }

  void Floor() {
    AddMesh(engine::MakePlane({3, 3}), Colored({0.86f, 0.84f, 0.88f, 1}), {0, -0.002f, 0}, "Floor");
    auto line = Colored({0.62f, 0.58f, 0.68f, 1});
    for (int i = -6; i <= 6; ++i) {
      const float at = 0.25f * static_cast<float>(i);
      AddMesh(engine::MakeBox({3, 0.002f, 0.008f}), line, {0, 0, at}, "Line");
      AddMesh(engine::MakeBox({0.008f, 0.002f, 3}), line, {at, 0, 0}, "Line");
    }
  }

  // Only `shown` (and the stool when asked) in the pictures.
  void Show(const Mannequin* shown, bool stool = false) {
    for (auto& [name, m] : mannequins_) m.object->SetActive(&m == shown);
    stool_->SetActive(stool);
  }

  Image Shot(const sheet::View& view) {
    sheet::Aim(*camera_, view, forward_);
    return Picture(kCell);
  }

  template <class T>
  std::shared_ptr<T> Load(const std::string& key) {
    auto handle = E().Assets().LoadAsync<T>(key);
    handle.WaitForCompletion();
    EXPECT_EQ(handle.Status(), engine::AssetStatus::Succeeded) << key << ": " << handle.Error();
    return handle.Result();
  }

  std::map<std::string, Mannequin> mannequins_;
  glm::vec3 forward_{0, 0, 1};  // where the rigs face
  engine::Camera* camera_ = nullptr;
  engine::SceneObject* stool_ = nullptr;  // drawn under the sitting doll
};

TEST_F(AnimSheets, EveryClipStaysInItsFrameAndNeverShowsTheBindPose) {
  const sheet::View* const all[] = {&sheet::kFront, &sheet::kThreeQuarter, &sheet::kSide};
  std::map<const sheet::View*, Image> empty;
  Show(nullptr);
  for (const sheet::View* v : all) empty[v] = Shot(*v);
  Show(&mannequins_["Female"]);
  const auto bind = Silhouette(Shot(sheet::kFront), empty[&sheet::kFront]);

  std::map<std::string, std::vector<Image>> sheets;
  std::vector<std::vector<bool>> poseFigures;  // front and three-quarter, side by side
  for (const std::string& name : doll::ClipNames()) {
    SCOPED_TRACE(name);
    const auto clip = Load<engine::Clip>("clips/" + name);
    ASSERT_NE(clip, nullptr);
    const bool pose = name.rfind("Doll_Pose", 0) == 0;
    Mannequin& shown = mannequins_[name.rfind("Male_", 0) == 0 ? "Male" : "Female"];
    Show(&shown, name == "Doll_Sit");
    // A pose holds still but for its breath: its strip is its start, from three sides.
    const bool still = sheet::KindOf(name) == "Pose";
    const std::vector<const sheet::View*> views = still ? std::vector<const sheet::View*>(std::begin(all), std::end(all))
                                                        : std::vector<const sheet::View*>{&sheet::kFront, &sheet::kSide};
    const int across = still ? 3 : sheet::kTimes, down = still ? 1 : 2;
    Image strip = sheet::Blank(across * kCell.x, down * kCell.y);
    float leastUnlikeBind = 1;
    for (int i = 0; i < sheet::kTimes; ++i) {
      const float t = sheet::TimeOf(clip->length, clip->loop, i);
      shown.animator->ShowClip(*clip, t);
      for (std::size_t v = 0; v < views.size(); ++v) {
        const Image cell = Shot(*views[v]);
        const auto figure = Silhouette(cell, empty[views[v]]);
        EXPECT_TRUE(Inside(figure, kCell)) << "at " << t << " s the figure leaves the " << views[v]->name << " view";
        if (views[v] == &sheet::kFront) leastUnlikeBind = std::min(leastUnlikeBind, Unlike(figure, bind));
        if (pose && i == 0 && v < 2) {
          if (v == 0) poseFigures.emplace_back();
          poseFigures.back().insert(poseFigures.back().end(), figure.begin(), figure.end());
        }
        if (still && i == 0) sheet::Blit(strip, cell, static_cast<int>(v) * kCell.x, 0);
        if (!still) sheet::Blit(strip, cell, i * kCell.x, static_cast<int>(v) * kCell.y);
      }
    }
    // The bind pose's arms stand out at 45 degrees: arms anywhere else change a sixth of the
    // figure or more.
    EXPECT_GT(leastUnlikeBind, 0.1f) << "the bind pose shows";
    sheet::Save(strip, sheet::Folder("mannequin") / (name + ".png"));
    sheets[sheet::KindOf(name)].push_back(std::move(strip));
  }
  for (const auto& [kind, strips] : sheets)
    sheet::Save(sheet::Grid(strips, kind == "Pose" ? 3 : 1), sheet::Folder("mannequin") / ("sheet_" + kind + ".png"));

  // Each pose reads as itself: seen from the front and from three-quarters, any two poses
  // differ in a quarter of their figures or more.
  ASSERT_EQ(poseFigures.size(), 18u);
  for (std::size_t a = 0; a < poseFigures.size(); ++a)
    for (std::size_t b = a + 1; b < poseFigures.size(); ++b)
      EXPECT_GT(Unlike(poseFigures[a], poseFigures[b]), 0.25f) << fmt::format("Doll_Pose{:02} and Doll_Pose{:02} look alike", a + 1, b + 1);
}

}  // namespace
