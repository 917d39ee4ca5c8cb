// Skinned meshes follow their bones on the GPU, and are culled by where the bones put them.
#include "engine/render_fixture.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene_object.h"

namespace {

using engine::Image;

class RenderSkin : public RenderTest {
 protected:
  // A unit quad facing the camera whose lower edge hangs on one bone and upper edge on another.
  void Build() {
    auto mesh = engine::MakeQuad({1, 1});
    for (const auto& p : mesh->positions) {
      mesh->boneIndices.push_back({p.y > 0 ? 1 : 0, 0, 0, 0});
      mesh->boneWeights.push_back({1, 0, 0, 0});
    }
    mesh->Changed();
    auto& object = engine::CreateObject("Bar");
    object.GetTransform().SetPosition({-5, 0, 0});  // ignored: the bones place a skinned mesh
    skin = &object.AddComponent<engine::SkinnedMeshRenderer>();
    skin->mesh = mesh;
    skin->materials.push_back(Colored({1, 1, 1, 1}));
    skin->materials.front()->unlit = true;
    for (float y : {-0.5f, 0.5f}) {
      auto& bone = engine::CreateObject(y < 0 ? "Lower" : "Upper");
      bone.GetTransform().SetPosition({0, y, 0});
      skin->bones.push_back(&bone);
      skin->inverseBindMatrices.push_back(glm::inverse(glm::translate(glm::mat4(1), {0, y, 0})));
    }
  }
  bool Covered(Image& image, int x, int y) { return At(image, x, y).r > 128; }
  engine::SkinnedMeshRenderer* skin = nullptr;
};

TEST_F(RenderSkin, VerticesFollowTheirBone) {
  AddCamera({0, 0, -4}, {0, 0, 0});
  Build();
  Image rest = Picture();
  EXPECT_TRUE(Covered(rest, 32, 32)) << "in the bind pose the quad sits at the bones, not the object";
  EXPECT_TRUE(Covered(rest, 28, 24));
  EXPECT_FALSE(Covered(rest, 58, 24));

  skin->bones[1]->GetTransform().SetPosition({1, 0.5f, 0});
  Image bent = Picture();
  // Near the top the quad has moved right with the upper bone; near the bottom it stayed.
  EXPECT_TRUE(Covered(bent, 58, 24));
  EXPECT_FALSE(Covered(bent, 28, 24));
  EXPECT_TRUE(Covered(bent, 28, 42));
  EXPECT_FALSE(Covered(bent, 58, 42));
}

TEST_F(RenderSkin, CulledWhereTheBonesAreNotWhereTheObjectIs) {
  AddCamera({0, 0, -4}, {0, 0, 0});
  Build();
  Picture();
  EXPECT_EQ(R().LastStats().objects, 1u);
  for (auto& bone : skin->bones) bone->GetTransform().SetPosition(bone->GetTransform().Position() + glm::vec3(40, 0, 0));
  Picture();
  EXPECT_EQ(R().LastStats().objects, 0u);
}

TEST_F(RenderSkin, MeshUsingMoreBonesThanGivenIsNotDrawn) {
  AddCamera({0, 0, -4}, {0, 0, 0});
  Build();
  skin->bones.pop_back();
  Image image = Picture();
  EXPECT_EQ(R().LastStats().drawCalls, 0u);
  EXPECT_FALSE(Covered(image, 32, 32));
}

}  // namespace
