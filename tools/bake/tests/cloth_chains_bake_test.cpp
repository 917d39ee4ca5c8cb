// Cloth chains in baked items: a skirt that rests on cloth colliders gets strips of bones from
// the hips to its hem, and the skirt below the hips is weighted to them.

#include <fstream>
#include <sstream>

#include <fmt/format.h>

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

// The game turns each strip's bone to point at the next joint's simulated place, and keeps the
// cloth out of the colliders along the straight line between the joints: so the middle of a
// segment hangs on its own bone alone. Bent at joint 1, the strip's first segment stays where it
// was and its second turns with it whole, instead of bowing off the line between the joints.
TEST_F(ClothChainsBake, TheClothBetweenTwoJointsLiesOnTheLineBetweenThem) {
  Write("models/items/Female/Skirt/Skirt03.model", kSkirt);
  ASSERT_TRUE(Run().Ok()) << errors_.str();
  const Glb skirt = Baked("models/items/Female/Skirt/Skirt03.glb");
  Posing posing;
  posing.turns["Cloth0_1"] = glm::angleAxis(glm::radians(30.f), glm::vec3(1, 0, 0));
  const Skinned s = Skin(skirt, posing);
  const std::vector<glm::mat4> rest = WorldMatrices(skirt), posed = WorldMatrices(skirt, posing);
  const int joint1 = skirt.NodeNamed("Cloth0_1");
  const glm::mat4 carried = posed[std::size_t(joint1)] * glm::inverse(rest[std::size_t(joint1)]);
  float heights[3];
  for (int j = 0; j < 3; ++j) heights[j] = rest[std::size_t(skirt.NodeNamed(fmt::format("Cloth0_{}", j)))][3].y;
  int checked[2] = {0, 0};
  for (std::size_t v = 0; v < s.rest.size(); ++v) {
    const glm::vec3 p = s.rest[v];
    if (std::abs(p.x) > 0.004f || p.z < 0) continue;  // on the front strip
    for (int segment = 0; segment < 2; ++segment) {
      const float u = (heights[segment] - p.y) / (heights[segment] - heights[segment + 1]);
      if (u < 0.3f || u > 0.7f) continue;
      const glm::vec3 expected = segment == 0 ? p : glm::vec3(carried * glm::vec4(p, 1));
      EXPECT_LT(glm::length(s.posed[v] - expected), 1e-3f) << "segment " << segment << ", vertex " << v << " at height " << p.y;
      ++checked[segment];
    }
  }
  EXPECT_GT(checked[0], 0);
  EXPECT_GT(checked[1], 0);
}

// The game's bones are flat: widening the hips moves the legs' joints out but does not grow the
// legs, while the strips hang from the hips and grow with them. The skirt must stretch evenly
// across the line where its weights pass onto the strips, not part there.
TEST_F(ClothChainsBake, ASkirtStaysWholeAtTheStripsWhenTheHipsAloneGrow) {
  Write("models/items/Female/Skirt/Skirt03.model", kSkirt);
  ASSERT_TRUE(Run().Ok()) << errors_.str();
  const Glb skirt = Baked("models/items/Female/Skirt/Skirt03.glb");
  constexpr float kHips = 1.7f;
  Posing posing;
  posing.scales["Hips"] = kHips;
  for (const char* child : {"Spine", "UpperLeg_L", "UpperLeg_R"}) posing.scales[child] = 1 / kHips;
  const Skinned s = Skin(skirt, posing);
  // Up to a little above the strips' roots: higher, the skirt's waist takes the body's own weights.
  const float line = WorldMatrices(skirt)[std::size_t(skirt.NodeNamed("Cloth0_0"))][3].y;
  std::size_t first = 0;
  float worst = 0;
  glm::vec3 where(0);
  for (const auto& p : skirt.json["meshes"][0]["primitives"]) {
    const std::vector<float> indices = skirt.Read(p["indices"]);
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3)
      for (int e = 0; e < 3; ++e) {
        const std::size_t a = first + std::size_t(indices[t + std::size_t(e)]), b = first + std::size_t(indices[t + std::size_t((e + 1) % 3)]);
        const float rest = glm::length(s.rest[a] - s.rest[b]);
        if (rest < 1e-3f || std::max(s.rest[a].y, s.rest[b].y) > line + 0.05f) continue;
        if (const float stretch = glm::length(s.posed[a] - s.posed[b]) / rest; stretch > worst) worst = stretch, where = s.rest[a];
      }
    first += skirt.Read(p["attributes"]["POSITION"]).size() / 3;
  }
  EXPECT_LT(worst, kHips * 1.35f) << "an edge near (" << where.x << ", " << where.y << ", " << where.z << ") tears open";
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
