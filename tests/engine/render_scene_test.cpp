// The scene's drawing: order of blended things, culling, levels of detail, cameras and targets,
// and multisampling and its pacing.
#include "engine/render_fixture.h"

#include <chrono>
#include <thread>

#include "engine/render/mesh_simplify.h"
#include "engine/render/render_target.h"
#include "engine/scene/scene_object.h"

namespace {

using engine::Image;

class RenderScene : public RenderTest {};

std::shared_ptr<engine::Material> Glass(glm::vec4 color) {
  auto m = std::make_shared<engine::Material>();
  m->baseColor = color;
  m->unlit = true;
  m->transparency = engine::Transparency::Blend;
  return m;
}

TEST_F(RenderScene, BlendedThingsDrawBackToFront) {
  AddCamera({0, 0, -4}, {0, 0, 0});
  // Made near first, so that only sorting puts the far one first.
  AddMesh(engine::MakeQuad({4, 4}), Glass({1, 0, 0, 0.5f}), {0, 0, 0}, "Near");
  AddMesh(engine::MakeQuad({4, 4}), Glass({0, 0, 1, 0.5f}), {0, 0, 1}, "Far");
  Image image = Picture();
  // Far blue over black, then near red over that: red carries half, blue a quarter.
  const glm::ivec4 c = At(image, 32, 32);
  EXPECT_NEAR(c.r, 128, 2);
  EXPECT_NEAR(c.b, 64, 2);
  EXPECT_EQ(c.g, 0);
}

TEST_F(RenderScene, CullingDropsWhatTheCameraCannotSee) {
  AddCamera({0, 0, 0}, {0, 0, 1});
  struct Case {
    const char* name;
    glm::vec3 at;
    std::uint64_t drawn;
  } cases[] = {
      {"ahead", {0, 0, 5}, 1}, {"behind", {0, 0, -5}, 0}, {"far to the side", {30, 0, 5}, 0}, {"past the far plane", {0, 0, 150}, 0},
  };
  for (const Case& c : cases) {
    auto& r = AddMesh(engine::MakeSphere(0.5f), Colored({1, 1, 1, 1}), c.at, c.name);
    Picture();
    EXPECT_EQ(R().LastStats().objects, c.drawn) << c.name;
    EXPECT_EQ(R().LastStats().drawCalls, c.drawn) << c.name;
    r.SetEnabled(false);
  }
}

TEST_F(RenderScene, ACoarserMeshTakesOverWithDistance) {
  AddCamera({0, 0, 0}, {0, 0, 1});
  auto fine = engine::MakeSphere(0.5f, 16, 24), coarse = engine::MakeSphere(0.5f, 4, 6);
  auto& r = AddMesh(fine, Colored({1, 1, 1, 1}), {0, 0, 3});
  r.lods.push_back({coarse, 10});
  Picture();
  EXPECT_EQ(R().LastStats().triangles, fine->TriangleCount());
  r.GetTransform().SetPosition({0, 0, 20});
  Picture();
  EXPECT_EQ(R().LastStats().triangles, coarse->TriangleCount());
}

// A level over the same vertices: fewer triangles far off, the same silhouette, and a bad level
// keeps the whole mesh from drawing rather than reading past its indices.
TEST_F(RenderScene, ASimplifiedLevelTakesOverWithDistance) {
  AddCamera({0, 0, 0}, {0, 0, 1}, 20);
  auto sphere = engine::MakeSphere(0.5f, 24, 32);
  auto& r = AddMesh(sphere, Colored({1, 1, 1, 1}), {0, 0, 4});
  r.materials.front()->unlit = true;
  auto covered = [&] {
    Image image = Picture();
    int count = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) count += At(image, x, y).r > 128;
    return count;
  };
  const int whole = covered();
  EXPECT_EQ(R().LastStats().triangles, sphere->TriangleCount());
  ASSERT_TRUE(engine::AddSimplifiedLod(*sphere, 3, 0.25f, 0.05f));
  EXPECT_FALSE(engine::AddSimplifiedLod(*sphere, 2, 0.1f)) << "levels go in ascending distance";
  const int coarse = covered();
  EXPECT_LT(R().LastStats().triangles, sphere->TriangleCount() / 2);
  EXPECT_NEAR(coarse, whole, whole / 10);

  sphere->lods.front().indices.push_back(std::uint32_t(sphere->positions.size()));
  sphere->Changed();
  covered();
  EXPECT_EQ(R().LastStats().triangles, 0u);
}

// A device too slow for multisampling at the frame rate gives it up for the window; pictures keep it.
TEST_F(RenderScene, SlowWindowFramesGiveUpMultisampling) {
  AddCamera({0, 0, -4}, {0, 0, 0});
  R().samples = 4;
  for (int i = 0; i <= engine::Renderer::kPaceFrames; ++i) {
    EXPECT_EQ(R().WindowSamples(), -1) << "frame " << i;
    std::this_thread::sleep_for(std::chrono::milliseconds(int(engine::Renderer::kSlowFrameMs) + 8));
    R().DrawFrame();
  }
  EXPECT_EQ(R().WindowSamples(), 1);
  EXPECT_EQ(R().samples, 4);
}

TEST_F(RenderScene, CamerasDrawInDepthOrderIntoTheirTargets) {
  auto& late = AddCamera({0, 0, -4}, {0, 0, 0});
  late.depth = 1;
  late.clearColor = {1, 0, 0, 1};
  late.viewport = {0, 0, 0.5f, 1};
  auto& early = AddCamera({0, 0, -4}, {0, 0, 0});
  early.clearColor = {0, 0, 1, 1};
  Image image = Picture();
  EXPECT_EQ(At(image, 8, 32), glm::ivec4(255, 0, 0, 255)) << "the later camera drew over the earlier";
  EXPECT_EQ(At(image, 56, 32), glm::ivec4(0, 0, 255, 255));

  // A camera into an offscreen target, whose picture a quad of the window's view then shows.
  auto target = std::make_shared<engine::RenderTarget>(glm::ivec2(16, 16), 1);
  auto& offscreen = AddCamera({0, 0, -4}, {0, 0, 0});
  offscreen.target = target;
  offscreen.depth = -1;
  offscreen.clearColor = {0, 1, 0, 1};
  auto screen = Colored({1, 1, 1, 1});
  screen->unlit = true;
  screen->baseTexture = target->ColorTexture();
  AddMesh(engine::MakeQuad({1, 1}), screen, {0, 0, 0});
  image = Picture();
  EXPECT_EQ(At(image, 40, 32), glm::ivec4(0, 255, 0, 255));
  EXPECT_EQ(target->ReadPixels().width, 16);
}

TEST_F(RenderScene, MultisamplingSoftensEdgesAndFallsBackWhenRefused) {
  AddCamera({0, 0, -4}, {0, 0, 0});
  auto& box = AddMesh(engine::MakeBox({1.5f, 1.5f, 0.1f}), Colored({1, 1, 1, 1}), {0, 0, 0});
  box.materials.front()->unlit = true;
  box.GetTransform().SetEulerAngles({0, 0, 30});
  auto greys = [&](int samples) {
    R().samples = samples;
    Image image = Picture();
    int count = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) count += At(image, x, y).r % 255 != 0;
    return count;
  };
  EXPECT_EQ(greys(1), 0) << "without samples an edge pixel is in or out";
  EXPECT_GT(greys(4), 20);
  EXPECT_GT(greys(64), 20) << "more samples than the driver has fall back to what it has";
}

}  // namespace
