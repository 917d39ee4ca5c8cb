// The shipped rigs as baked for the game: structure, the nodes a character looks up, the lists
// it hides the body by, and a skin that stays whole when bones bend and scale.

#include <fstream>
#include <set>
#include <sstream>

#include "glb_checks.h"

namespace {

using nlohmann::json;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const json& Skeleton() {
  static const json skeleton = json::parse(ReadAll(std::string(STRUT_BAKED_CONTENT) + "/models/skeleton.json"));
  return skeleton;
}

class ShippedRig : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const std::string bytes = ReadAll(std::string(STRUT_BAKED_CONTENT) + "/models/rigs/" + GetParam() + ".glb");
    ASSERT_FALSE(bytes.empty()) << "the rig was not baked";
    g = Glb::Parse(bytes);
    const int root = g.json["scenes"][0]["nodes"][0];
    rig = g.json["nodes"][std::size_t(root)]["extras"]["rig"];
  }
  std::size_t Triangles(const std::string& mesh) const {
    std::size_t n = 0;
    for (const auto& p : g.json["meshes"][std::size_t(g.MeshNamed(mesh))]["primitives"]) n += g.json["accessors"][p["indices"].get<std::size_t>()]["count"].get<std::size_t>() / 3;
    return n;
  }
  Glb g;
  json rig;
};

TEST_P(ShippedRig, IsAWellFormedFile) { CheckStructure(g, GetParam()); }

TEST_P(ShippedRig, HoldsEveryBoneAttachmentAndColliderByName) {
  const std::vector<int> parent = g.Parents();
  auto name = [&](int node) { return node < 0 ? std::string() : g.json["nodes"][std::size_t(node)].value("name", ""); };
  for (const auto& bone : Skeleton()["bones"]) {
    const int node = g.NodeNamed(bone["name"]);
    ASSERT_GE(node, 0) << bone["name"];
    EXPECT_EQ(name(parent[std::size_t(node)]), bone["parent"] == "" ? rig["group"].get<std::string>() : bone["parent"].get<std::string>());
  }
  for (const auto& [kind, bone] : Skeleton()["attach"].items()) {
    const int node = g.NodeNamed("Attach_" + kind);
    ASSERT_GE(node, 0) << kind;
    EXPECT_EQ(rig["itemParents"][kind], "Attach_" + kind);
    EXPECT_EQ(name(parent[std::size_t(node)]), bone == "" ? std::string(GetParam()) : bone.get<std::string>()) << kind;
  }
  const std::vector<std::string> slots = {"Hip_L", "Hip_R", "Upper_Dress_Small_L", "Upper_Dress_Small_R", "Upper_Dress_L", "Upper_Dress_R",
                                          "Skirt_L", "Skirt_R", "Lower_Dress_Small_L", "Lower_Dress_Small_R", "Lower_Dress_L", "Lower_Dress_R"};
  EXPECT_EQ(rig["clothColliders"].size(), slots.size() + 2) << "and the two feet";
  for (const std::string& slot : slots) {
    const int node = g.NodeNamed(slot);
    ASSERT_GE(node, 0) << slot;
    const auto& c = g.json["nodes"][std::size_t(node)]["extras"]["collider"];
    EXPECT_GT(c["radius"].get<float>(), 0.02f) << slot;
    EXPECT_GE(c["height"].get<float>(), 2 * c["radius"].get<float>()) << slot;
    EXPECT_NE(name(parent[std::size_t(node)]).find("Leg_"), std::string::npos) << slot;
  }
  for (const char* key : {"group", "checkPos"}) EXPECT_GE(g.NodeNamed(rig[key]), 0) << key;
  for (const char* key : {"body", "topMesh", "defaultPant", "emotionMesh"}) {
    EXPECT_GE(g.NodeNamed(rig[key]), 0) << key;
    EXPECT_GE(g.MeshNamed(rig[key]), 0) << key;
  }
  std::set<std::string> materials;
  for (const auto& m : g.json["materials"]) materials.insert(m["name"]);
  EXPECT_TRUE(materials.count(rig["baseMaterial"]) && materials.count(rig["colorMaterial"]));
}

// What a long hem rests on at the feet holds the whole bare foot, so that a raised toe or heel
// pushes the hem instead of passing it.
TEST_P(ShippedRig, EachFootsColliderHoldsTheFoot) {
  const std::vector<int> parent = g.Parents();
  const auto& body = g.json["meshes"][std::size_t(g.MeshNamed("Body"))];
  const std::vector<float> xyz = g.Read(body["primitives"][0]["attributes"]["POSITION"]);
  for (const char* side : {"_L", "_R"}) {
    SCOPED_TRACE(side);
    const int node = g.NodeNamed(std::string("Foot_Dress") + side);
    ASSERT_GE(node, 0);
    EXPECT_EQ(rig["clothColliders"][std::string("Foot_Dress") + side], std::string("Foot_Dress") + side);
    ASSERT_EQ(g.json["nodes"][std::size_t(parent[std::size_t(node)])].value("name", ""), std::string("Foot") + side);
    const auto& c = g.json["nodes"][std::size_t(node)]["extras"]["collider"];
    // The rig's bones carry no turns: a node's place is the sum of the moves above it.
    glm::vec3 ankle(0);
    for (int n = node; n >= 0; n = parent[std::size_t(n)]) {
      const auto& move = g.json["nodes"][std::size_t(n)].value("translation", json::array({0, 0, 0}));
      ankle += glm::vec3(move[0].get<float>(), move[1].get<float>(), move[2].get<float>());
    }
    const glm::vec3 a = ankle + glm::vec3(c["from"][0], c["from"][1], c["from"][2]);
    const glm::vec3 b = ankle + glm::vec3(c["to"][0], c["to"][1], c["to"][2]);
    const float radius = c["radius"];
    EXPECT_GT(b.z - a.z, 0.05f) << "runs forward to the toes";
    int foot = 0;
    for (std::size_t v = 0; v + 2 < xyz.size(); v += 3) {
      const glm::vec3 p(xyz[v], xyz[v + 1], xyz[v + 2]);
      if (p.y > ankle.y - 0.01f || (p.x > 0) != (ankle.x > 0)) continue;
      ++foot;
      const float t = glm::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
      ASSERT_LT(glm::length(p - (a + (b - a) * t)), radius) << "a foot vertex at " << p.x << " " << p.y << " " << p.z << " lies outside";
    }
    EXPECT_GT(foot, 30);
  }
}

TEST_P(ShippedRig, KeepsToItsBudgets) {
  EXPECT_LE(Triangles("Body"), 5000u);
  EXPECT_GE(Triangles("Body"), 4500u) << "the body should use its budget";
  EXPECT_LE(Triangles(rig["topMesh"]), 1300u);
  EXPECT_LE(Triangles(rig["defaultPant"]), 800u);
  EXPECT_GT(Triangles("Face"), 200u);
}

TEST_P(ShippedRig, ListsTheBodyUnderTheDefaultClothes) {
  const auto& body = g.json["meshes"][std::size_t(g.MeshNamed("Body"))];
  const std::vector<float> xyz = g.Read(body["primitives"][0]["attributes"]["POSITION"]), idx = g.Read(body["primitives"][0]["indices"]);
  auto centreY = [&](int t) {
    float y = 0;
    for (int k = 0; k < 3; ++k) y += xyz[std::size_t(idx[std::size_t(t * 3 + k)]) * 3 + 1] / 3;
    return y;
  };
  struct Case {
    const char* list;
    float low, high;  // where the covered triangles may lie
    std::size_t least;
  };
  for (const Case& c : {Case{"shirtTriangles", 0.97f, 1.5f, 500}, Case{"pantTriangles", 0.7f, 1.04f, 200}}) {
    const auto list = body["extras"][c.list].get<std::vector<int>>();
    EXPECT_GE(list.size(), c.least) << c.list;
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()) && std::adjacent_find(list.begin(), list.end()) == list.end()) << c.list;
    for (int t : list) {
      ASSERT_LT(std::size_t(t), idx.size() / 3);
      EXPECT_TRUE(centreY(t) > c.low && centreY(t) < c.high) << c.list << " holds triangle " << t << " at y " << centreY(t);
    }
  }
}

TEST_P(ShippedRig, LaysTheFaceOverTheFrontOfTheHead) {
  const auto& face = g.json["meshes"][std::size_t(g.MeshNamed("Face"))]["primitives"][0];
  const std::vector<float> uv = g.Read(face["attributes"]["TEXCOORD_0"]), xyz = g.Read(face["attributes"]["POSITION"]);
  for (float u : uv) ASSERT_TRUE(u >= 0 && u <= 1);
  for (std::size_t v = 0; v < xyz.size() / 3; ++v) EXPECT_GT(xyz[v * 3 + 2], 0.0f) << "the face looks along +z";
  const auto& material = g.json["materials"][face["material"].get<std::size_t>()];
  EXPECT_EQ(material["alphaMode"], "BLEND");
  EXPECT_TRUE(material["pbrMetallicRoughness"].contains("baseColorTexture"));
}

// Skinned edges against their rest length times their bones' scale: a weight taken from the
// wrong limb shows as a tear or fold many times over. Each bone scaled alone must keep the skin
// near its rest shape; a pose, and all of them scaled at once (each inheriting its parents'
// scale), may stretch it further. Clothes bridge the gaps at crotch and armpit, which stretch and
// fold by design, so they get wider bounds than the body.
TEST_P(ShippedRig, SkinStaysWholeWhenBonesBendAndScale) {
  struct Case {
    std::string what;
    Posing posing;
    float fold, tear;  // of the body; clothes may fold to 0.05 and tear to twice as much
  };
  std::vector<Case> cases;
  Posing pose;
  pose.turns = {{"UpperArm_L", glm::quat(glm::radians(glm::vec3(0, 20, -40)))}, {"LowerArm_L", glm::quat(glm::radians(glm::vec3(0, 60, 0)))},
                {"UpperLeg_R", glm::quat(glm::radians(glm::vec3(-40, 0, 0)))}, {"LowerLeg_R", glm::quat(glm::radians(glm::vec3(60, 0, 0)))},
                {"Spine", glm::quat(glm::radians(glm::vec3(0, 15, 0)))},       {"Head", glm::quat(glm::radians(glm::vec3(-15, 30, 10)))}};
  cases.push_back({"posed", pose, 0.15f, 3.5f});
  for (float s : {0.72f, 1.7f}) {
    Posing all;
    for (const char* bone : {"Head", "Chest", "Hips", "UpperLeg_L", "UpperLeg_R"}) {
      Posing one;
      one.scales[bone] = all.scales[bone] = s;
      cases.push_back({std::string(bone) + " scaled " + std::to_string(s), one, 0.35f, 2.5f});
    }
    cases.push_back({"all scaled " + std::to_string(s), all, 0.15f, 3.5f});
  }
  // Short edges are measured against a centimetre, so that a sliver cannot pass for a tear.
  for (const Case& c : cases) {
    std::map<std::string, std::pair<float, float>> range;
    ForEachEdge(g, c.posing, [&](const std::string& mesh, float expected, float skinned, glm::vec3) {
      auto [it, fresh] = range.try_emplace(mesh, 1.0f, 1.0f);
      if (expected > 0.01f) it->second.first = std::min(it->second.first, skinned / expected);
      it->second.second = std::max(it->second.second, skinned / std::max(expected, 0.01f));
    });
    EXPECT_GE(range.size(), 4u);
    for (const auto& [mesh, r] : range) {
      const bool body = mesh == "Body" || mesh == "Face";
      EXPECT_GT(r.first, body ? c.fold : 0.05f) << c.what << ": " << mesh << " folds";
      EXPECT_LT(r.second, body ? c.tear : 2 * c.tear) << c.what << ": " << mesh << " tears";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rigs, ShippedRig, ::testing::Values("Female", "Male", "WeirdFemale"));

}  // namespace

namespace {

// The alien wears the female items, whose hidden triangles are numbers of the female body.
TEST(ShippedRigs, TheAlienHasTheFemaleBodyTriangleForTriangle) {
  auto body = [](const char* rig, const char* attribute) {
    const Glb g = Glb::Parse(ReadAll(std::string(STRUT_BAKED_CONTENT) + "/models/rigs/" + rig + ".glb"));
    const auto& p = g.json["meshes"][std::size_t(g.MeshNamed("Body"))]["primitives"][0];
    return g.Read(std::string(attribute) == "indices" ? p["indices"].get<int>() : p["attributes"][attribute].get<int>());
  };
  for (const char* attribute : {"indices", "POSITION", "JOINTS_0", "WEIGHTS_0"}) {
    const std::vector<float> female = body("Female", attribute);
    EXPECT_FALSE(female.empty());
    EXPECT_EQ(female, body("WeirdFemale", attribute)) << attribute;
  }
}

}  // namespace
