// A picture of everything the renderer draws, saved for people to look at, and what it costs at
// the game's window size.
#include "engine/render_fixture.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/image_io.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace {

using engine::Image;

// A round tube from y 0 to `height`, weighted from bone 0 at the bottom to bone 1 at the top.
std::shared_ptr<engine::Mesh> Tube(float radius, float height, int rings = 16, int sides = 16) {
  // Each ring has sides + 1 vertices: the last column sits where the first does but carries u = 1
  // instead of 0, so the texture does not run backwards across the seam. The defaults give 17 x 17
  // = 289 vertices.
  auto mesh = std::make_shared<engine::Mesh>("Tube");
  for (int r = 0; r <= rings; ++r)
    for (int s = 0; s <= sides; ++s) {
      const float t = float(r) / rings, a = glm::two_pi<float>() * s / sides;
      const glm::vec3 n{std::cos(a), 0, std::sin(a)};
      mesh->positions.push_back(n * radius + glm::vec3(0, t * height, 0));
      mesh->normals.push_back(n);
      mesh->uvs.push_back({float(s) / sides, 1 - t});
      // The bend is spread over the middle of the tube: up to t 0.3 a vertex follows bone 0 alone,
      // from t 0.7 bone 1 alone, and at t 0.5 each has half. The two weights add up to 1 at every
      // height, so a vertex is never scaled by the skinning.
      const float w = glm::smoothstep(0.3f, 0.7f, t);
      mesh->boneIndices.push_back({0, 1, 0, 0});
      mesh->boneWeights.push_back({1 - w, w, 0, 0});
    }
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < sides; ++s) {
      // `a` is a vertex and `b` the one straight above it, a whole row of sides + 1 further on.
      // With 16 sides, r = 1 and s = 2 give a = 19 and b = 36.
      const auto a = std::uint32_t(r * (sides + 1) + s), b = a + std::uint32_t(sides + 1);
      mesh->indices.insert(mesh->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  engine::WindByNormals(*mesh);
  // Comes after the last edit to the vertices and indices.
  mesh->Changed();
  return mesh;
}

// Makes a new material per call, so changing one object's look leaves the others alone. Rim keeps
// its default here, unlike in RenderTest::Colored, which zeroes it.
std::shared_ptr<engine::Material> Look(glm::vec4 color, float gloss = 0.5f) {
  auto m = std::make_shared<engine::Material>();
  m->baseColor = color;
  m->gloss = gloss;
  return m;
}

class RenderCheck : public RenderTest {
 protected:
  // The test expects exactly ten drawn objects, so adding or removing something visible here means
  // changing that count too.
  void BuildScene() {
    auto& camera = AddCamera({0, 1.7f, -6.2f}, {0, 0.75f, 0}, 40);
    camera.clearColor = {1.0f, 0.9f, 0.95f, 1};
    auto& light = engine::CreateObject("Light");
    light.GetTransform().SetEulerAngles({45, 30, 0});
    light.AddComponent<engine::DirectionalLight>();
    AddMesh(engine::MakePlane({8, 8}), Look({1.0f, 0.8f, 0.88f, 1}, 0.1f), {0, 0, 0}, "Floor");

    auto& sphere = AddMesh(engine::MakeSphere(0.45f, 32, 48), Look({1.0f, 0.37f, 0.62f, 1}, 0.8f), {-0.7f, 0.75f, 0}, "Sphere");
    auto& outline = sphere.Owner().AddComponent<engine::Outline>();
    outline.color = {1, 1, 1, 1};
    outline.width = 5;
    sphere.Owner().AddComponent<engine::BlobShadow>().radius = 0.5f;

    auto& cube = AddMesh(engine::MakeBox({0.7f, 0.7f, 0.7f}), Look({0.13f, 0.79f, 0.63f, 1}, 0.4f), {0.75f, 0.36f, 0.3f}, "Cube");
    cube.GetTransform().SetEulerAngles({0, 30, 0});
    cube.Owner().AddComponent<engine::BlobShadow>().radius = 0.6f;

    // A bar bent at its middle bone.
    auto& bar = engine::CreateObject("Bar");
    auto& skin = bar.AddComponent<engine::SkinnedMeshRenderer>();
    skin.mesh = Tube(0.12f, 1.4f);
    skin.materials.push_back(Look({0.54f, 0.3f, 1.0f, 1}, 0.6f));
    // The bones stand at the foot and at half the height of the 1.4 m tube, so the second one is
    // in the middle of the blended stretch, which runs from y 0.42 to 0.98. Both are children of
    // the bar, not of each other, so turning one leaves the other still.
    for (float y : {0.0f, 0.7f}) {
      auto& bone = engine::CreateObject("Bone", &bar);
      bone.GetTransform().SetPosition({0.05f, y, 0.8f});
      // The order of this list is what the indices 0 and 1 in Tube refer to.
      skin.bones.push_back(&bone);
      // Undoes the bone's position, so an unturned bone leaves its vertices where Tube put them.
      // The offset is written out again here and must stay equal to the one given to SetPosition.
      skin.inverseBindMatrices.push_back(glm::inverse(glm::translate(glm::mat4(1), {0.05f, y, 0.8f})));
    }
    skin.bones[1]->GetTransform().SetLocalEulerAngles({0, 0, -35});
    skin.bones[0]->GetTransform().SetLocalEulerAngles({0, 0, 0});
    auto& barShadow = engine::CreateObject("BarShadow");
    barShadow.GetTransform().SetPosition({0.05f, 0, 0.8f});
    barShadow.AddComponent<engine::BlobShadow>().radius = 0.3f;

    auto& sparkles = engine::CreateObject("Sparkles");
    sparkles.GetTransform().SetPosition({0.1f, 1.75f, 0.3f});
    auto& particles = sparkles.AddComponent<engine::ParticleSystem>();
    particles.startColor = {1.0f, 0.82f, 0.25f, 1};
    particles.endColor = {1.0f, 0.4f, 0.7f, 0};
    particles.velocity = {0, 0.6f, 0};
    particles.velocitySpread = 0.9f;
    particles.gravity = {0, -0.8f, 0};
    particles.startSize = 0.12f;
    particles.additive = false;
    // The burst has to come before the simulated half second, which is what carries the particles
    // away from their starting point and part of the way from the start colour to the end colour.
    particles.Burst(60);
    particles.Simulate(0.5f);

    auto& ring = engine::CreateObject("Ring").AddComponent<engine::LineRenderer>();
    // The points stop one step short of the full turn, since `loop` joins the last to the first.
    // The ring circles the sphere's x of -0.7 and lies 0.02 above the floor, clear of its plane.
    for (int i = 0; i < 32; ++i) {
      const float a = glm::two_pi<float>() * i / 32;
      ring.points.push_back({-0.7f + 0.55f * std::cos(a), 0.02f, 0.55f * std::sin(a)});
    }
    ring.loop = true;
    ring.width = 0.03f;
    ring.color = {1.0f, 0.82f, 0.25f, 1};

    // A button: a plum lip under a pink body, over the bottom of the screen.
    button.transform = glm::ortho(0.0f, 1080.0f, 0.0f, 1920.0f);
    // Coordinates are in a canvas of 1080 x 1920 with y 0 at the bottom, twice the picture's 540 x
    // 960, so two units make one pixel.
    auto rect = [&](glm::vec2 lo, glm::vec2 hi, glm::u8vec4 c) {
      // Indices count from the vertices already in the list: the second rectangle starts at b = 4
      // and adds 4, 5, 6, 4, 6, 7.
      const auto b = std::uint32_t(button.vertices.size());
      for (glm::vec2 p : {lo, glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)}) button.vertices.push_back({p, {0, 0}, c});
      button.indices.insert(button.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    };
    // Later rectangles cover earlier ones, so this order matters: the body hides the lip except
    // for its lowest 20 units, and the translucent highlight goes on last.
    rect({300, 140}, {780, 300}, {0x5b, 0x2a, 0x72, 255});
    rect({300, 160}, {780, 320}, {0xff, 0x5f, 0x9e, 255});
    rect({320, 290}, {760, 300}, {255, 255, 255, 110});
    // One batch covers all three rectangles, 18 indices, so it is added after the last of them.
    button.batches.push_back({nullptr, {}, 0, std::uint32_t(button.indices.size())});
  }
  engine::UiDrawList button;
};

TEST_F(RenderCheck, EverythingAtTheGameWindowSize) {
  BuildScene();
  R().samples = 4;
  R().finishForTiming = true;
  const glm::ivec2 size{540, 960};
  std::vector<double> ms;
  Image image;
  // Submitted once for all nine pictures; the pixel check at the end reads the ninth, so the
  // button has to last from frame to frame.
  engine::Renderer::SubmitUi(button);
  // An odd number of runs leaves a true middle one, ms[4] after sorting, which a slow first frame
  // does not shift.
  for (int i = 0; i < 9; ++i) {
    image = Picture(size);
    ms.push_back(R().LastStats().drawMs);
  }
  std::sort(ms.begin(), ms.end());
  const engine::RenderStats stats = R().LastStats();
  std::string error;
  const std::string file = ::testing::TempDir() + "render-check.png";
  ASSERT_TRUE(engine::SavePng(image, file, error)) << error;
  std::printf("render check: %s; %llu triangles, %llu draws, %llu objects, median %.2f ms\n", file.c_str(),
              static_cast<unsigned long long>(stats.triangles), static_cast<unsigned long long>(stats.drawCalls),
              static_cast<unsigned long long>(stats.objects), ms[ms.size() / 2]);
  // Floor, sphere, cube, bar; three blob shadows, the sparkles, the ring and the button canvas.
  EXPECT_EQ(stats.objects, 10u);
  // This pixel is 120 rows above the bottom edge, canvas point (540, 240): inside the body and
  // below the highlight that starts at 290. The body is opaque, so its colour must arrive
  // unchanged.
  EXPECT_EQ(At(image, 540 / 2, 960 - 120), glm::ivec4(0xff, 0x5f, 0x9e, 255)) << "the button is drawn over the scene";
}

}  // namespace
