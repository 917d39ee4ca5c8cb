// The look: lilac shadows, and material layers folded into one draw.
#include "engine/render_fixture.h"

#include "engine/render/light.h"
#include "engine/scene/scene_object.h"

namespace {

using engine::Image;

class RenderShading : public RenderTest {
 protected:
  // A white sphere lit from the left (the light travels along +x), seen from the front.
  void LitSphere() {
    AddCamera({0, 0, -4}, {0, 0, 0}, 30);
    auto& light = engine::CreateObject("Light");
    light.GetTransform().LookAt({1, 0, 0});
    light.AddComponent<engine::DirectionalLight>();
    sphere = &AddMesh(engine::MakeSphere(1, 32, 48), Colored({1, 1, 1, 1}), {0, 0, 0}, "Sphere");
  }
  engine::MeshRenderer* sphere = nullptr;
};

TEST_F(RenderShading, ShadowSideOfALitSphereIsLilacNotGrey) {
  LitSphere();
  Image image = Picture();
  const glm::ivec4 lit = At(image, 9, 32), shadow = At(image, 54, 32);
  // The lit side is the full white; the far side is the lilac (.74, .62, .8), not a grey.
  EXPECT_GE(lit.r, 250);
  EXPECT_GE(lit.g, 250);
  EXPECT_NEAR(shadow.r, 0.74 * 255, 6);
  EXPECT_NEAR(shadow.g, 0.62 * 255, 6);
  EXPECT_NEAR(shadow.b, 0.80 * 255, 6);
  // Between them the light falls off smoothly, with no step.
  int previous = 1000;
  for (int x = 14; x <= 50; x += 4) {
    const int g = At(image, x, 32).g;
    EXPECT_LE(g, previous + 1) << "at x " << x;
    previous = g;
  }
}

TEST_F(RenderShading, OcclusionDarkensTowardsTheSameLilac) {
  LitSphere();
  sphere->mesh->occlusion.assign(sphere->mesh->positions.size(), 0.0f);
  sphere->mesh->Changed();
  Image image = Picture();
  const glm::ivec4 lit = At(image, 9, 32);
  EXPECT_NEAR(lit.r, 0.74 * 255, 6);
  EXPECT_NEAR(lit.g, 0.62 * 255, 6);
  EXPECT_NEAR(lit.b, 0.80 * 255, 6);
}

TEST_F(RenderShading, TintLayerAtAlphaZeroKeepsTheBaseAndAtOneTintsIt) {
  AddCamera({0, 0, -4}, {0, 0, 0}, 30);
  // A base of orange over a pattern that is white on the left and grey on the right.
  auto base = Colored({1, 0.5f, 0.25f, 1});
  base->unlit = true;
  base->baseTexture = std::make_shared<engine::Texture>(Image{2, 1, {255, 255, 255, 255, 128, 128, 128, 255}}, "Pattern",
                                                        engine::Texture::Filter::Nearest);
  auto& quad = AddMesh(engine::MakeQuad({4, 4}), base, {0, 0, 0});
  Image plain = Picture();
  auto tint = Colored({0, 0, 1, 0});
  quad.materials.push_back(tint);
  Image clear = Picture();
  tint->baseColor = {0, 0, 1, 1};
  Image tinted = Picture();
  tint->baseColor = {0, 0, 1, 0.5f};
  Image half = Picture();

  EXPECT_EQ(At(plain, 16, 32), glm::ivec4(255, 128, 64, 255));
  EXPECT_EQ(At(clear, 16, 32), At(plain, 16, 32)) << "a tint of alpha 0 leaves the base as it is";
  EXPECT_EQ(At(clear, 48, 32), At(plain, 48, 32));
  EXPECT_EQ(At(tinted, 16, 32), glm::ivec4(0, 0, 255, 255));
  // The pattern stays readable under the tint: the grey half is a darker blue.
  const glm::ivec4 dark = At(tinted, 48, 32);
  EXPECT_LE(dark.r + dark.g, 2);
  EXPECT_NEAR(dark.b, 128, 2);
  const glm::ivec4 h = At(half, 16, 32);
  EXPECT_NEAR(h.r, 128, 2);
  EXPECT_NEAR(h.g, 64, 2);
  EXPECT_NEAR(h.b, 160, 2);
}

TEST_F(RenderShading, DecalShowsThroughItsAlphaOnly) {
  AddCamera({0, 0, -4}, {0, 0, 0}, 30);
  auto& quad = AddMesh(engine::MakeQuad({4, 4}), Colored({1, 1, 1, 1}), {0, 0, 0});
  quad.materials.front()->unlit = true;
  quad.materials.push_back(Colored({0, 0, 0, 0}));  // no tint
  // A decal that is opaque green on its left half, clear on its right.
  engine::Image pixels{2, 1, {0, 255, 0, 255, 0, 0, 0, 0}};
  auto decal = Colored({1, 1, 1, 1});
  decal->baseTexture = std::make_shared<engine::Texture>(pixels, "Decal", engine::Texture::Filter::Nearest);
  quad.materials.push_back(decal);
  Image image = Picture();
  EXPECT_EQ(At(image, 16, 32), glm::ivec4(0, 255, 0, 255));
  EXPECT_EQ(At(image, 48, 32), glm::ivec4(255, 255, 255, 255));
  EXPECT_EQ(R().LastStats().drawCalls, 1u) << "the layers fold into one draw";
}

}  // namespace
