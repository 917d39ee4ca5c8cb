// Model recipes through the bake: an item made on a shipped rig, what it records for the game,
// which steps a change redoes, and recipe mistakes named by file and line.

#include <fstream>
#include <sstream>

#include "rig_bake_fixture.h"
#include "glb_checks.h"
#include "model/recipe.h"

namespace {

using nlohmann::json;

// A party dress as the item recipes write one.
constexpr const char* kDress = R"(# A polka-dot party dress: bodice with puffed sleeves, a full skirt, a white sash.
budget 2500
hides default pant
small steps
cloth Skirt_L Skirt_R Upper_Dress_L Upper_Dress_R

piece Bodice
  colour #ff5f9e gloss .35
  pattern dots #ffffff size .014 spacing .045
  main
  grow body .016
  cut below 1.0
  cut beyond UpperArm .2 soft .004
  cut neck round .015 soft .004
  part puff_sleeve length .42 puff .03
end

piece Skirt
  colour #ff5f9e gloss .35
  pattern dots #ffffff size .014 spacing .045
  skin body anchor Hips
  part skirt top 1.06 hem .62 flare 1.55 pleats 14 depth .006 wall .014
end

piece Sash
  colour #ffffff gloss .5
  part band y 1.06 width .045 grow .024
  part bow at 0 1.06 -.125 size .05
end
)";

constexpr const char* kHat = R"(budget 500
colour #ffd23f gloss .6
torus 0 1.93 0  .2 .018             # brim
capsule 0 1.92 0 .13  0 2.05 0 .11  blend .03
)";

class ModelBake : public RigBakeTest {};

TEST_F(ModelBake, MakesItemsOnTheirRigWithWhatTheGameReads) {
  Write("models/items/Female/Dress/Dress01.model", kDress);
  Write("models/items/Female/Hat/Hat07.model", kHat);
  const auto report = Run();
  ASSERT_TRUE(report.Ok()) << errors_.str();
  EXPECT_EQ(report.baked, 8);  // the skeleton's copy, the rig, two items, their display copies and icons

  const Glb rig = Baked("models/rigs/Female.glb");
  const auto& rigBody = rig.json["meshes"][std::size_t(rig.MeshNamed("Body"))];
  const std::size_t bodyTriangles = rig.json["accessors"][rigBody["primitives"][0]["indices"].get<std::size_t>()]["count"].get<std::size_t>() / 3;

  const Glb dress = Baked("models/items/Female/Dress/Dress01.glb");
  CheckStructure(dress, "dress");
  const json item = dress.json["nodes"][0]["extras"]["item"];
  EXPECT_EQ(item["kind"], "Dress");
  EXPECT_EQ(item["id"], "01");
  EXPECT_TRUE(item["skinned"].get<bool>());
  EXPECT_TRUE(item["hideDefaultPant"].get<bool>());
  EXPECT_TRUE(item["useSmallStep"].get<bool>());
  EXPECT_EQ(item["cloth"].size(), 4u);
  const json skeleton = json::parse(ReadSource("skeleton.json"));  // kept: the loop reads into it
  for (const auto& bone : skeleton["bones"]) EXPECT_GE(dress.NodeNamed(bone["name"]), 0) << bone["name"];
  const auto& primitives = dress.json["meshes"][0]["primitives"];
  ASSERT_EQ(primitives.size(), 3u);
  EXPECT_EQ(item["mainPiece"], 1) << "the piece a colour choice reaches is submesh 1";
  EXPECT_EQ(dress.json["materials"][primitives[1]["material"].get<std::size_t>()]["name"], "Dress01_Bodice");
  std::size_t triangles = 0;
  for (const auto& p : primitives) {
    triangles += dress.json["accessors"][p["indices"].get<std::size_t>()]["count"].get<std::size_t>() / 3;
    EXPECT_TRUE(p["attributes"].contains("JOINTS_0"));
  }
  EXPECT_LE(triangles, 2500u);
  EXPECT_TRUE(primitives[0]["attributes"].contains("TEXCOORD_0")) << "a pattern needs coordinates";
  // The dress covers the torso, so the body's chest is among what it hides; the legs under the
  // open skirt are not.
  const auto hidden = item["trianglesIndex"].get<std::vector<int>>();
  EXPECT_GT(hidden.size(), 400u);
  for (int t : hidden) ASSERT_LT(std::size_t(t), bodyTriangles);

  const Glb hat = Baked("models/items/Female/Hat/Hat07.glb");
  CheckStructure(hat, "hat");
  EXPECT_FALSE(hat.json["nodes"][0]["extras"]["item"]["skinned"].get<bool>());
  EXPECT_EQ(hat.json["nodes"][0]["extras"]["item"]["attach"], "Attach_Hat");
  EXPECT_FALSE(hat.json.contains("skins"));
  const auto& position = hat.json["accessors"][hat.json["meshes"][0]["primitives"][0]["attributes"]["POSITION"].get<std::size_t>()];
  EXPECT_NEAR(position["min"][1].get<float>(), 1.92f - 1.56f - 0.018f, 0.01f) << "placed from the Head joint it hangs on";

  // The display copies: one unskinned draw each, coloured per vertex, standing on the floor, the
  // item where the rig wears it.
  struct Shown {
    const char* key;
    const char* form;
    float top;          // the highest point: the hat's crown stands above the form's head
    glm::vec3 colour;   // a colour of the item's own, none of the stand's (the hat's gold is the base's)
    bool checkColour;
  };
  for (const Shown& s : {Shown{"models/display/Dress/Dress01.glb", "figure", 1.45f, {1, 0.373f, 0.62f}, true},
                         Shown{"models/display/Hat/Hat07.glb", "head", 2.03f, {}, false}}) {
    SCOPED_TRACE(s.key);
    const Glb display = Baked(s.key);
    CheckStructure(display, s.key);
    EXPECT_FALSE(display.json.contains("skins"));
    ASSERT_EQ(display.json["meshes"].size(), 1u);
    const auto& only = display.json["meshes"][0]["primitives"];
    ASSERT_EQ(only.size(), 1u) << "one draw";
    EXPECT_TRUE(only[0]["attributes"].contains("COLOR_0"));
    EXPECT_FALSE(only[0]["attributes"].contains("JOINTS_0"));
    const json shown = display.json["nodes"][0]["extras"]["display"];
    EXPECT_EQ(shown["form"], s.form);
    const std::size_t drawn = display.json["accessors"][only[0]["indices"].get<std::size_t>()]["count"].get<std::size_t>() / 3;
    EXPECT_EQ(shown["triangles"].get<std::size_t>(), drawn);
    EXPECT_LT(drawn, 1200u) << "cheap enough for a room full of them";
    const auto& bounds = display.json["accessors"][only[0]["attributes"]["POSITION"].get<std::size_t>()];
    EXPECT_NEAR(bounds["min"][1].get<float>(), 0.f, 0.01f) << "the base on the floor";
    EXPECT_GT(bounds["max"][1].get<float>(), s.top) << "the item at the height the rig wears it";
    const std::vector<float> colours = display.Read(only[0]["attributes"]["COLOR_0"]);
    bool found = false;
    for (std::size_t v = 0; v + 3 < colours.size() && !found; v += 4)
      found = glm::distance(glm::vec3(colours[v], colours[v + 1], colours[v + 2]), s.colour) < 0.03f;
    EXPECT_TRUE(found || !s.checkColour) << "the item keeps its colour";
  }
}

// A recipe without a rig folder is made on both rigs; a rig's own recipe of that name wins there.
// A belt hangs on the hips, but the waist under it is the spine's too: one that follows the body
// takes the body's weights and widens with a waist that only the spine's bone grows, where a
// rigid one stays as it was and the waist swallows it.
TEST_F(ModelBake, ABeltThatFollowsTheBodyWidensWithTheWaist) {
  constexpr const char* kStrap = "colour #d8343f\npart band y 1.06 width .05 grow .03\n";
  Write("models/items/Female/Belt/Belt01.model", std::string("follows body\n") + kStrap);
  Write("models/items/Female/Belt/Belt02.model", kStrap);
  ASSERT_TRUE(Run().Ok()) << errors_.str();
  Posing posing;
  posing.scales["Spine"] = 1.7f;
  posing.scales["Chest"] = 1 / 1.7f;
  const Glb follows = Baked("models/items/Female/Belt/Belt01.glb");
  CheckStructure(follows, "belt that follows");
  const auto& item = follows.json["nodes"][0]["extras"]["item"];
  EXPECT_TRUE(item["skinned"].get<bool>());
  EXPECT_EQ(item["attach"], "Attach_Belt") << "still put where belts go";
  const Skinned s = Skin(follows, posing);
  ASSERT_FALSE(s.rest.empty());
  float wider = 0;
  for (std::size_t v = 0; v < s.rest.size(); ++v) wider = std::max(wider, std::abs(s.posed[v].x) - std::abs(s.rest[v].x));
  EXPECT_GT(wider, 0.03f) << "the strap's sides move out with the waist";

  const Glb rigid = Baked("models/items/Female/Belt/Belt02.glb");
  EXPECT_FALSE(rigid.json["nodes"][0]["extras"]["item"]["skinned"].get<bool>());
  EXPECT_FALSE(rigid.json.contains("skins"));
}

// The tiered maxi skirt, whose thin walls are cut down to few triangles: wherever one looks at it
// from outside, the
// surface first met is lit from the side one sees (its normal faces the eye), with no patch
// shaded as if seen from within the wall.
TEST_F(ModelBake, AThinWallCutToItsBudgetIsShadedFromTheSideItFaces) {
  Write("models/items/Female/Skirt/Skirt05.model", ReadSource("items/Skirt/Skirt04.model"));
  ASSERT_TRUE(Run().Ok()) << errors_.str();
  const Glb skirt = Baked("models/items/Female/Skirt/Skirt05.glb");
  struct Triangle {
    glm::vec3 p[3], n[3];
  };
  std::vector<Triangle> triangles;
  for (const auto& primitive : skirt.json["meshes"][0]["primitives"]) {
    const std::vector<float> xyz = skirt.Read(primitive["attributes"]["POSITION"]), normal = skirt.Read(primitive["attributes"]["NORMAL"]),
                             indices = skirt.Read(primitive["indices"]);
    auto at = [](const std::vector<float>& a, float i) { return glm::vec3(a[std::size_t(i) * 3], a[std::size_t(i) * 3 + 1], a[std::size_t(i) * 3 + 2]); };
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3)
      triangles.push_back({{at(xyz, indices[t]), at(xyz, indices[t + 1]), at(xyz, indices[t + 2])},
                           {at(normal, indices[t]), at(normal, indices[t + 1]), at(normal, indices[t + 2])}});
  }
  int seen = 0;
  for (int side = 0; side < 16; ++side)
    for (float y = 0.75f; y < 1.0f; y += 0.02f) {
      const float a = 6.2831853f * float(side) / 16;
      const glm::vec3 from(std::sin(a), y, std::cos(a)), towards = glm::normalize(glm::vec3(-from.x, 0, -from.z));
      float nearest = 1e9f;
      glm::vec3 normal(0);
      for (const Triangle& tri : triangles) {  // the first surface along the ray, and its normal there
        const glm::vec3 e1 = tri.p[1] - tri.p[0], e2 = tri.p[2] - tri.p[0], h = glm::cross(towards, e2);
        const float det = glm::dot(e1, h);
        if (std::abs(det) < 1e-12f) continue;
        const glm::vec3 s = from - tri.p[0], q = glm::cross(s, e1);
        const float u = glm::dot(s, h) / det, v = glm::dot(towards, q) / det, t = glm::dot(e2, q) / det;
        if (u < 0 || v < 0 || u + v > 1 || t <= 0 || t >= nearest) continue;
        nearest = t;
        normal = tri.n[0] * (1 - u - v) + tri.n[1] * u + tri.n[2] * v;
      }
      if (nearest > 1e8f) continue;
      ++seen;
      EXPECT_GT(glm::dot(normal, -towards), 0.f) << "seen from " << side << "/16 of the way round at height " << y;
    }
  EXPECT_GT(seen, 100);
}

TEST_F(ModelBake, SharedRecipesAreMadeOnEachRigUnlessTheRigHasItsOwn) {
  Write("models/rigs/Male.model", ReadSource("rigs/Male.model"));
  Write("models/items/Hat/Hat07.model", kHat);
  Write("models/items/Hat/Hat08.model", kHat);
  Write("models/items/Male/Hat/Hat08.model", "colour #102030\nsphere 0 2 0 .1\n");  // the male's own
  const auto report = Run();
  ASSERT_TRUE(report.Ok()) << errors_.str();
  for (const char* made : {"Female/Hat/Hat07", "Male/Hat/Hat07", "Female/Hat/Hat08", "Male/Hat/Hat08"})
    EXPECT_EQ(Baked(std::string("models/items/") + made + ".glb").json["nodes"][0]["extras"]["item"]["kind"], "Hat")
        << made;
  // The skeleton, two rigs, four items (one of them the male's own), two display copies made from
  // the Female items, two icons.
  EXPECT_EQ(report.baked, 11);
  EXPECT_FALSE(std::filesystem::exists(out_ / "models/display/Male")) << "a display shows the Female item only";
  auto width = [&](const char* made) {  // the brim is 0.44 m across, the male's own ball 0.2
    const Glb glb = Baked(std::string("models/items/") + made + ".glb");
    const auto& p = glb.json["accessors"][glb.json["meshes"][0]["primitives"][0]["attributes"]["POSITION"].get<std::size_t>()];
    return p["max"][0].get<float>() - p["min"][0].get<float>();
  };
  EXPECT_GT(width("Female/Hat/Hat08"), 0.4f);
  EXPECT_LT(width("Male/Hat/Hat08"), 0.25f);
  EXPECT_EQ(Run().upToDate, 11) << "each rig's copy is remembered apart";
}

TEST_F(ModelBake, RedoesWhatIsMadeOnARigWhenItChanges) {
  Write("models/items/Female/Hat/Hat07.model", kHat);
  Write("models/rigs/WeirdFemale.model", ReadSource("rigs/WeirdFemale.model"));
  ASSERT_TRUE(Run().Ok()) << errors_.str();
  EXPECT_EQ(Run().baked, 0);
  Write("models/items/Female/Hat/Hat07.model", std::string(kHat) + "sphere 0 2.1 0 .03\n");
  EXPECT_EQ(Run().baked, 2) << "only the hat and its display copy";
  Write("models/rigs/Female.model", ReadSource("rigs/Female.model") + "# a comment changes the text\n");
  const auto again = Run();
  EXPECT_EQ(again.baked, 4) << "the rig, the rig like it, the item made on it and its display copy";
  EXPECT_NE(progress_.str().find("Hat07.glb"), std::string::npos);
  EXPECT_NE(progress_.str().find("WeirdFemale.glb"), std::string::npos);
  const json catalogue = Catalogue();  // kept: the loop reads into it
  EXPECT_EQ(catalogue["entries"].size(), 6u);
  for (const auto& e : catalogue["entries"])
    if (e["key"] == "models/rigs/Female") {
      EXPECT_EQ(e["type"], "model");
    }
}

TEST_F(ModelBake, NamesTheFileAndLineOfAMistake) {
  struct Case {
    const char* recipe;
    const char* says;
  };
  const Case cases[] = {
      {"colour #ff0000\nsphere 0 1 0\n", ":2: `sphere` needs a radius"},
      {"colour #ff0000\nblob 0 1 0 .1\n", ":2: no statement \"blob\""},
      {"piece A\n  sphere 0 1 0 .1\n", ":1: `piece` is never closed"},
      {"colour #ff00zz\nsphere 0 1 0 .1\n", ":1: a colour should be a colour like #ff5f9e"},
      {"part skirt hem .5 twirl 3\n", ":1: the part skirt takes no \"twirl\""},
      {"part cape\n", ":1: no part \"cape\""},
      {"grow body .01\ncut beyond Tail .5\n", ":2: no bone \"Tail\""},
      {"sphere 0 1 0 .1\ncut neck frilly .02\n", ":2: no neckline \"frilly\""},
      {"colour #ffffff\n", "the piece Dress09 has no shapes"},
      {"cloth Elbow_L\nsphere 0 1 0 .1\n", "no cloth collider slot \"Elbow_L\""},
      {"grow body .01\ncut beyond HandEnd .5\n", ":2: the bone HandEnd_L has no child"},
      {"sphere 0 1 0 .1\nmirror cut below 1\n", ":2: `mirror` goes before a shape"},
  };
  for (const Case& c : cases) {
    Write("models/items/Female/Dress/Dress09.model", c.recipe);
    const auto report = Run();
    ASSERT_FALSE(report.Ok()) << c.recipe;
    EXPECT_NE(errors_.str().find("Dress09.model"), std::string::npos) << errors_.str();
    EXPECT_NE(errors_.str().find(c.says), std::string::npos) << c.recipe << " gave " << errors_.str();
  }
}

TEST_F(ModelBake, MakesPropsOfFieldsAndFlatShapes) {
  Write("models/props/Pedestal.model", R"(budget 600
piece Top
  colour #fff6fb gloss .2
  disc 0 .1 0 .36 turn -90 0 0
end
piece Base
  colour #ff5f9e
  capsule 0 0 0 .38  0 .08 0 .38
end
)");
  ASSERT_TRUE(Run().Ok()) << errors_.str();
  const Glb prop = Baked("models/props/Pedestal.glb");
  CheckStructure(prop, "prop");
  EXPECT_FALSE(prop.json.contains("skins"));
  const auto& primitives = prop.json["meshes"][0]["primitives"];
  ASSERT_EQ(primitives.size(), 2u);
  EXPECT_EQ(prop.Read(primitives[0]["indices"]).size(), 48u * 3) << "the disc as it was drawn";
  const std::vector<float> normals = prop.Read(primitives[0]["attributes"]["NORMAL"]);
  for (std::size_t v = 0; v < normals.size(); v += 3) ASSERT_NEAR(normals[v + 1], 1.0f, 1e-5f) << "turned to face up";
  EXPECT_LE(prop.Read(primitives[1]["indices"]).size() / 3, 600u - 48u);
}

TEST(ModelRecipe, TellsWhatAFileMakesByWhereItLies) {
  using bake::model::ReadRecipe;
  using bake::model::RecipeKind;
  EXPECT_EQ(ReadRecipe("body\n sphere 0 1 0 .1\nend\nmesh T covers shirt\n grow body .01\nend\n", "models/rigs/X.model", "X").kind, RecipeKind::Rig);
  const auto item = ReadRecipe("sphere 0 1 0 .1\n", "models/items/Male/Hat/Hat03.model", "H");
  EXPECT_EQ(item.kind, RecipeKind::Item);
  EXPECT_EQ(item.gender, "Male");
  EXPECT_EQ(item.itemKind, "Hat");
  EXPECT_EQ(item.meshes.size(), 1u);
  EXPECT_EQ(ReadRecipe("sphere 0 1 0 .1\n", "models/props/Stool.model", "S").kind, RecipeKind::Prop);
  EXPECT_THROW(ReadRecipe("sphere 0 1 0 .1\n", "models/items/WeirdFemale/Hat/Hat03.model", "H"), std::runtime_error)
      << "the alien wears the female items";
  EXPECT_EQ(bake::model::RigOfItem("models/items/Female/Hair/Hair30.model"), "Female");
}

}  // namespace
