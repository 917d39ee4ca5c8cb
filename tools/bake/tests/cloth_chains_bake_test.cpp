// Cloth chains in baked items: a skirt that rests on cloth colliders gets strips of bones from
// the hips to its hem, and the skirt below the hips is weighted to them.

#include <fstream>
#include <sstream>

#include "rig_bake_fixture.h"
#include "glb_checks.h"

namespace {

using nlohmann::json;

constexpr const char* kSkirt = R"(cloth Skirt_L Skirt_R
piece Skirt
  colour #6fa8ff gloss .35
  main
  skin body anchor Hips
  part skirt top 1.06 hem .62 flare 1.55 pleats 14 depth .006 wall .014
end
)";

// Every vertex of the skinned mesh, at rest and posed.
struct Skinned {
  std::vector<glm::vec3> rest, posed;
};
Skinned Skin(const Glb& g, const Posing& posing) {
  const auto& j = g.json;
  const std::vector<glm::mat4> world = WorldMatrices(g, posing);
  Skinned out;
  for (const auto& node : j["nodes"]) {
    if (!node.contains("skin")) continue;
    const auto& skin = j["skins"][node["skin"].get<std::size_t>()];
    const auto joints = skin["joints"].get<std::vector<int>>();
    const std::vector<float> ib = g.Read(skin["inverseBindMatrices"]);
    for (const auto& p : j["meshes"][node["mesh"].get<std::size_t>()]["primitives"]) {
      const std::vector<float> xyz = g.Read(p["attributes"]["POSITION"]), bones = g.Read(p["attributes"]["JOINTS_0"]),
                               w = g.Read(p["attributes"]["WEIGHTS_0"]);
      for (std::size_t v = 0; v * 3 < xyz.size(); ++v) {
        const glm::vec4 at(xyz[v * 3], xyz[v * 3 + 1], xyz[v * 3 + 2], 1);
        glm::vec3 moved(0);
        for (std::size_t k = 0; k < 4; ++k) {
          const auto b = std::size_t(bones[v * 4 + k]);
          moved += w[v * 4 + k] * glm::vec3(world[std::size_t(joints[b])] * glm::make_mat4(&ib[b * 16]) * at);
        }
        out.rest.push_back(glm::vec3(at));
        out.posed.push_back(moved);
      }
    }
  }
  return out;
}

class ClothChainsBake : public RigBakeTest {};

TEST_F(ClothChainsBake, ASkirtOnCollidersHangsOnStripsOfBonesFromTheHipsToItsHem) {
  Write("models/items/Female/Skirt/Skirt03.model", kSkirt);
  Write("models/items/Female/Skirt/Skirt04.model", std::string(kSkirt).substr(std::string(kSkirt).find('\n') + 1));
  ASSERT_TRUE(Run().Ok()) << errors_.str();
  const Glb skirt = Baked("models/items/Female/Skirt/Skirt03.glb");
  CheckStructure(skirt, "skirt");
  const auto chains = skirt.json["nodes"][0]["extras"]["item"]["clothChains"].get<std::vector<std::vector<std::string>>>();
  ASSERT_EQ(chains.size(), 8u);
  EXPECT_TRUE(skirt.json["nodes"][0]["extras"]["item"]["clothRing"].get<bool>()) << "round the hips";
  const std::vector<int> parents = skirt.Parents();
  const std::vector<glm::mat4> world = WorldMatrices(skirt);
  const int hips = skirt.NodeNamed("Hips");
  const auto& position = skirt.json["accessors"][skirt.json["meshes"][0]["primitives"][0]["attributes"]["POSITION"].get<std::size_t>()];
  const float hem = position["min"][1].get<float>();
  for (const auto& chain : chains) {
    SCOPED_TRACE(chain.front());
    ASSERT_EQ(chain.size(), 4u);
    int above = hips;
    for (const std::string& name : chain) {
      const int node = skirt.NodeNamed(name);
      ASSERT_GE(node, 0);
      EXPECT_EQ(parents[std::size_t(node)], above) << name << " hangs from the one before it";
      above = node;
    }
    EXPECT_LT(world[std::size_t(above)][3].y, hem + 0.06f) << "the strip reaches the hem";
    EXPECT_LT(world[std::size_t(skirt.NodeNamed(chain.front()))][3].y, world[std::size_t(hips)][3].y);
  }
  // Swinging the front strip out moves the front of the skirt below the hips, and nothing else.
  Posing posing;
  posing.turns["Cloth0_1"] = glm::angleAxis(glm::radians(30.f), glm::vec3(1, 0, 0));
  const Skinned s = Skin(skirt, posing);
  const float roots = world[std::size_t(skirt.NodeNamed("Cloth0_0"))][3].y;
  int movedFront = 0;
  for (std::size_t v = 0; v < s.rest.size(); ++v) {
    const float moved = glm::length(s.posed[v] - s.rest[v]);
    if (s.rest[v].y >= roots || s.rest[v].z < 0) {
      ASSERT_LT(moved, 1e-4f) << "vertex " << v << " above the roots or at the back moved";
    } else if (s.rest[v].y < hem + 0.05f && std::abs(s.rest[v].x) < 0.03f) {
      movedFront += moved > 0.05f;
    }
  }
  EXPECT_GT(movedFront, 0) << "the front hem follows its strip";

  const Glb plain = Baked("models/items/Female/Skirt/Skirt04.glb");
  EXPECT_TRUE(plain.json["nodes"][0]["extras"]["item"]["clothChains"].empty()) << "no colliders, no chains";
  EXPECT_LT(plain.NodeNamed("Cloth0_0"), 0);
}

// Long hair hangs its lengths below the chin on strips under a root bone of its own, at the head
// joint; a bob that stops above the line stays one rigid piece.
TEST_F(ClothChainsBake, LongHairSwingsOnStripsFromItsOwnRootAndShortHairStaysRigid) {
  constexpr const char* kCap = "colour #f5b85e\npart hair_cap grow .026 hairline 1.87 face .15\n";
  Write("models/items/Female/Hair/Hair07.model",
        std::string(kCap) + "lock 0 1.9 -.16  0 1.7 -.22  0 1.5 -.22  0 1.3 -.21  radius .05 .06 .03 blend .012\n");
  Write("models/items/Female/Hair/Hair08.model", kCap);
  ASSERT_TRUE(Run().Ok()) << errors_.str();

  const Glb hair = Baked("models/items/Female/Hair/Hair07.glb");
  CheckStructure(hair, "long hair");
  const auto& item = hair.json["nodes"][0]["extras"]["item"];
  EXPECT_FALSE(item["skinned"].get<bool>()) << "still hung on the head, not on the rig's skin";
  const auto chains = item["clothChains"].get<std::vector<std::vector<std::string>>>();
  ASSERT_FALSE(chains.empty());
  const std::vector<int> parents = hair.Parents();
  const int root = hair.NodeNamed("HairRoot");
  ASSERT_GE(root, 0);
  EXPECT_EQ(parents[std::size_t(root)], 0) << "the root bone sits on the item's own node";
  bool back = false;
  for (const auto& chain : chains) {
    EXPECT_EQ(parents[std::size_t(hair.NodeNamed(chain.front()))], root) << chain.front();
    back = back || chain.front() == "Hair4_0";
  }
  ASSERT_TRUE(back) << "a strip straight down the back";

  // Swinging the back strip moves the lengths below the line, and nothing above it.
  const std::vector<glm::mat4> world = WorldMatrices(hair);
  const float line = world[std::size_t(hair.NodeNamed("Hair4_0"))][3].y;
  Posing posing;
  posing.turns["Hair4_1"] = glm::angleAxis(glm::radians(30.f), glm::vec3(1, 0, 0));
  const Skinned s = Skin(hair, posing);
  ASSERT_FALSE(s.rest.empty());
  int swung = 0;
  for (std::size_t v = 0; v < s.rest.size(); ++v) {
    const float moved = glm::length(s.posed[v] - s.rest[v]);
    if (s.rest[v].y >= line) ASSERT_LT(moved, 1e-4f) << "vertex " << v << " above the line moved";
    else swung += moved > 0.03f;
  }
  EXPECT_GT(swung, 0) << "the ends follow their strip";

  const Glb bob = Baked("models/items/Female/Hair/Hair08.glb");
  EXPECT_TRUE(bob.json["nodes"][0]["extras"]["item"]["clothChains"].empty());
  EXPECT_FALSE(bob.json.contains("skins")) << "a short cut is one rigid piece";
}

}  // namespace
