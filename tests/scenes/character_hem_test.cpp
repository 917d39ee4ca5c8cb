// A floor-length hem on a walking character: the strips swing over the feet, and a foot that
// lifts and reaches forward pushes the hem ahead of it instead of passing through it.
#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "character/items/base_item.h"
#include "engine/cloth/chain_solver.h"
#include "engine/cloth/cloth.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/character_fixture.h"

namespace {

class HemOnCharacter : public CharacterTest {
 protected:
  BaseItem* Dress(Character& c) const {
    for (const auto& ref : c.currentItemEquip.GetValueByKey(ItemType::Dress))
      if (BaseItem* item = ref.TryGet()) return item;
    return nullptr;
  }
  engine::SceneObject& Bone(Character& c, const std::string& name) const {
    engine::SceneObject* bone = c.CurrentGenderReferences()->BaseBones().GetValueByKey(name).TryGet();
    if (!bone) throw std::runtime_error("no bone " + name);
    return *bone;
  }
  // The bare leg from the bones alone, a little thinner than the body is anywhere along each
  // part: the lower thigh, the shin and the foot.
  std::vector<std::pair<std::string, engine::cloth::Capsule>> BareLeg(Character& c, const char* side) const {
    auto at = [&](const char* bone) { return Bone(c, std::string(bone) + side).GetTransform().Position(); };
    const glm::vec3 toes = at("Toes"), ankle = at("Foot");
    return {{"thigh", engine::cloth::MakeCapsule(at("UpperLeg") + (at("LowerLeg") - at("UpperLeg")) * 0.4f, at("LowerLeg"), 0.045f)},
            {"shin", engine::cloth::MakeCapsule(at("LowerLeg"), ankle, 0.026f)},
            {"foot", engine::cloth::MakeCapsule(ankle, toes + glm::normalize(toes - ankle) * 0.02f, 0.022f)}};
  }
  // The dress as it is drawn this frame.
  static std::vector<glm::vec3> Skinned(const engine::SkinnedMeshRenderer& r) {
    std::vector<glm::mat4> matrices;
    r.SkinMatrices(matrices);
    std::vector<glm::vec3> out;
    const engine::Mesh& m = *r.mesh;
    for (std::size_t v = 0; v < m.positions.size(); ++v) {
      glm::mat4 skin(0);
      for (int k = 0; k < 4; ++k) skin += matrices[m.boneIndices[v][k]] * m.boneWeights[v][k];
      out.push_back(glm::vec3(skin * glm::vec4(m.positions[v], 1)));
    }
    return out;
  }
};

// What is checked is the skirt as drawn (skinned from the bones), not the simulated points: the
// cloth between joints and between strips must lie where the points the colliders keep out are.
TEST_F(HemOnCharacter, AWalkingLegPushesAFloorLengthSkirtAndNeverComesThrough) {
  // The ball gown's skirt is wide and light; the column dress hugs the legs down to the ankles.
  for (const char* dress : {"Dress02", "Dress15"}) {
    SCOPED_TRACE(dress);
    items = {{dress, {{}, false, true}}};
    Character& c = Make(false, dress);
    c.SwitchGender(GenderType::Female);
    Frames(1);
    Equip(c, ItemType::Dress, dress);
    Settle();
    BaseItem* item = Dress(c);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->mCloth(), nullptr) << "a floor-length dress swings";
    c.MoveAnim();
    Seconds(0.5);
    float deepest = 0;
    std::string where;
    for (int f = 0; f < 120; ++f) {
      Frames(1);
      for (const auto& ref : item->skinnedMeshRenderers) {
        const engine::SkinnedMeshRenderer* r = ref.TryGet();
        if (!r || !r->mesh) continue;
        const std::vector<glm::vec3> drawn = Skinned(*r);
        for (const char* side : {"_L", "_R"})
          for (const auto& [part, leg] : BareLeg(c, side)) {
            for (const glm::vec3& p : drawn) {
              const float inside = -engine::cloth::SurfaceDistance(leg, p);
              if (inside <= deepest) continue;
              deepest = inside;
              where = fmt::format("the {}{} at frame {}", part, side, f);
            }
          }
      }
    }
    EXPECT_EQ(deepest, 0) << "the skirt passes " << deepest << " m into " << where;
  }
}

}  // namespace
