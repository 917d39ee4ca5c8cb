// Node extras: what a baker writes on a glTF node reaches the objects made from it.

#include <gtest/gtest.h>

#include "engine/cloth/cloth_collider.h"
#include "engine/render/model.h"
#include "engine/render/node_extras.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace {

// Both tests load this text. Two nodes carry a "collider" entry: the one named Collider gives a
// height, while Shin gives end points instead, so the height read below tells which of them a
// search by key returned. Adding, renaming or reordering nodes shifts the indices and paths the
// tests use.
constexpr const char* kFile = R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [0]}],
  "nodes": [
    {"name": "Skirt07", "children": [1, 2, 3], "extras": {"item": {"kind": "Skirt", "id": "07", "cloth": ["Skirt_L"], "tint": "T"}}},
    {"name": "Plain"},
    {"name": "Collider", "translation": [0, 1, 2], "extras": {"collider": {"shape": "capsule", "radius": 0.05, "height": 0.4}}},
    {"name": "Shin", "translation": [0, 1, 2], "extras": {"collider": {"shape": "capsule", "radius": 0.05, "from": [0, 0.2, 0], "to": [0, -0.2, 0.1]}}}
  ]
})";

using NodeExtrasTest = EngineTest;

TEST_F(NodeExtrasTest, TheLoaderKeepsNodeExtrasWholeAndInstancesCarryThem) {
  const auto model = engine::LoadGltf(kFile, "items/Skirt07.gltf", {});
  // Stops the test here on a wrong count, since the lines below index the nodes directly.
  ASSERT_EQ(model->nodes.size(), 4u);
  EXPECT_EQ(model->nodes[0].extras["item"]["cloth"], nlohmann::json::array({"Skirt_L"}));
  EXPECT_EQ(model->nodes[0].extras["item"]["id"], "07") << "a text that looks like a number stays a text";
  EXPECT_TRUE(model->nodes[1].extras.is_null());

  engine::SceneObject& instance = engine::InstantiateModel(*model);
  engine::SceneObject* item = engine::FindWithExtras(instance, "item");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Name(), "Skirt07");
  EXPECT_EQ((*engine::ExtrasOf(*item, "item"))["tint"], "T");
  // The lookup covers the object's own extras only: two children of this node have a "collider"
  // entry, yet the node itself yields null.
  EXPECT_EQ(engine::ExtrasOf(*item, "collider"), nullptr);
  // The path starts below the instance, so the file's root node is a child of the object returned
  // and not that object itself.
  engine::SceneObject* plain = instance.Find("Skirt07/Plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(engine::ExtrasOf(*plain), nullptr) << "a node without extras gets nothing";
  engine::SceneObject* collider = engine::FindWithExtras(instance, "collider");
  ASSERT_NE(collider, nullptr);
  EXPECT_FLOAT_EQ((*engine::ExtrasOf(*collider, "collider"))["height"].get<float>(), 0.4f);
}

TEST_F(NodeExtrasTest, AClothColliderFromItsNodeDescription) {
  const auto model = engine::LoadGltf(kFile, "items/Skirt07.gltf", {});
  engine::SceneObject& instance = engine::InstantiateModel(*model);
  engine::SceneObject& node = *engine::FindWithExtras(instance, "collider");
  const engine::ClothCollider& c = engine::AddClothCollider(node, *engine::ExtrasOf(node, "collider"));
  // The node's z of 2 becomes -2. Half the height less the radius, 0.2 - 0.05 = 0.15, puts the cap
  // centres at y = 1 - 0.15 = 0.85 and 1 + 0.15 = 1.15.
  const engine::cloth::Capsule shape = c.WorldShape();
  // Placed at the node, mirrored into left-handed space; the caps lie within the height.
  EXPECT_NEAR(glm::length(shape.a - glm::vec3(0, 0.85f, -2)), 0, 1e-5f);
  EXPECT_NEAR(glm::length(shape.b - glm::vec3(0, 1.15f, -2)), 0, 1e-5f);
  EXPECT_FLOAT_EQ(shape.radius, 0.05f);

  // Given by its end points, off the node's centre: the forward end is mirrored with the node.
  engine::SceneObject& shinNode = *instance.Find("Skirt07/Shin");
  // End points are cap centres already, so no radius comes off: y is 1 + 0.2 = 1.2 and 1 - 0.2 =
  // 0.8, and the far end's z is -(2 + 0.1) = -2.1.
  const engine::cloth::Capsule shin = engine::AddClothCollider(shinNode, *engine::ExtrasOf(shinNode, "collider")).WorldShape();
  EXPECT_NEAR(glm::length(shin.a - glm::vec3(0, 1.2f, -2)), 0, 1e-5f);
  EXPECT_NEAR(glm::length(shin.b - glm::vec3(0, 0.8f, -2.1f)), 0, 1e-5f);

  // In turn: no radius, an end point with two numbers, an unknown shape, an unknown axis, and a
  // radius of zero.
  for (const char* bad : {R"({"shape": "capsule", "height": 0.4})", R"({"shape": "capsule", "radius": 0.1, "from": [0, 0, 0], "to": [0, 1]})", R"({"shape": "cube", "radius": 0.1})",
                          R"({"shape": "capsule", "radius": 0.1, "height": 0.4, "axis": "w"})", R"({"shape": "sphere", "radius": 0})"}) {
    SCOPED_TRACE(bad);
    try {
      engine::AddClothCollider(node, nlohmann::json::parse(bad));
      // Records the failure without leaving the loop, so the remaining descriptions are still
      // tried.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      // The search is case-sensitive, so the lower-case key "collider" in a message would not
      // satisfy it.
      EXPECT_NE(std::string(e.what()).find("Collider"), std::string::npos) << "names the object: " << e.what();
    }
  }
}

}  // namespace
