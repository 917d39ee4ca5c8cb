// A worn item: built from its model's description, coloured through its own material layers,
// bound to a rig's bones and cloth colliders.

#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "character/items/base_item.h"
#include "character/items/draft_string.h"
#include "engine/cloth/cloth.h"
#include "engine/cloth/cloth_collider.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/color.h"
#include "support/engine_fixture.h"

namespace {

using engine::Material;
using engine::Ref;
using engine::SceneObject;
using nlohmann::json;

const glm::vec4 kPink{1, 0.4f, 0.6f, 1};
const glm::vec4 kRed{1, 0, 0, 1};

// The description that SkirtModel stores in the extras of its root node. Its names must match that
// model: the group and the chain bones are node names, the tint is a material name, and mainPiece
// is a submesh index. A test that needs a bad description replaces one key of it.
json SkirtDescription() {
  return {{"kind", "Skirt"},          {"id", "07"},
          {"name", "Skirt07"},        {"skinned", true},
          {"group", "Armature"},      {"attach", "Attach_Skirt"},
          {"hideDefaultPant", true},  {"useSmallStep", true},
          {"cloth", json::array({"Skirt_L", "Skirt_R"})},
          {"trianglesIndex", {10, 11}}, {"mainPiece", 1},
          {"tint", "Skirt07_Tint"},   {"clothChains", json::array({json::array({"SkirtA_0", "SkirtA_1"})})}};
}

// A skirt as the baker writes one: its own skeleton (Hips with a chain of two bones below it and
// a leg; a bow straight under the skeleton's root), one skinned mesh of a trim (submesh 0) and the
// main piece (submesh 1), and a tint material that no mesh uses.
std::shared_ptr<engine::Model> SkirtModel(const json& item = SkirtDescription()) {
  auto m = std::make_shared<engine::Model>();
  m->name = "Skirt07";
  std::vector<glm::vec3> world;
  // Adds a node with its local position and links it to its parent. World positions are summed
  // along the way, for example 0.98 - 0.05 = 0.93 for the height of SkirtA_0. The plain sum holds
  // only while no node is rotated or scaled, and a parent must be added before its children
  // because its world position is looked up here.
  auto node = [&](std::string name, int parent, glm::vec3 at) {
    const int i = int(m->nodes.size());
    m->nodes.push_back({});
    m->nodes.back().name = std::move(name);
    m->nodes.back().parent = parent;
    m->nodes.back().position = at;
    world.push_back(at + (parent >= 0 ? world[std::size_t(parent)] : glm::vec3(0)));
    if (parent >= 0) m->nodes[std::size_t(parent)].children.push_back(i);
    else m->roots.push_back(i);
    return i;
  };
  const int root = node("Skirt07", -1, {});
  const int armature = node("Armature", root, {});
  const int hips = node("Hips", armature, {0, 0.98f, 0});
  const int chain0 = node("SkirtA_0", hips, {0.1f, -0.05f, 0});
  const int chain1 = node("SkirtA_1", chain0, {0, -0.12f, 0});
  const int leg = node("UpperLeg_L", hips, {0.082f, -0.05f, 0});
  const int bow = node("Bow", armature, {0, 1.0f, -0.1f});
  const int mesh = node("Mesh", root, {});
  m->nodes[std::size_t(root)].extras = {{"item", item}};
  m->nodes[std::size_t(mesh)].mesh = 0;
  m->nodes[std::size_t(mesh)].skin = 0;
  // The order of the joints gives the bone indices their meaning: 0 is Hips, 1 and 2 are the
  // chain, 3 is the leg and 4 is the bow. The vertices below and the binding test both count on
  // it.
  engine::ModelSkin skin{"Skirt07_Skin", {hips, chain0, chain1, leg, bow}, {}};
  // With translations only, the inverse of a joint's bind pose is a shift by its negated world
  // position, which takes Hips from height 0.98 back to the origin.
  for (int j : skin.joints) skin.inverseBindMatrices.push_back(glm::translate(glm::mat4(1), -world[std::size_t(j)]));
  m->skins.push_back(skin);

  auto shape = std::make_shared<engine::Mesh>("Skirt07");
  shape->positions = {{0, 0.9f, 0}, {0.1f, 0.9f, 0}, {0, 1, 0}, {0, 0.7f, 0}, {0.1f, 0.7f, 0}, {0.1f, 0.8f, 0}};
  shape->indices = {0, 1, 2, 3, 4, 5};
  // Each vertex hangs wholly on one joint. The trim uses joints 0 and 4 and the main piece 1, 2
  // and 3, so all five joints carry a weight and none could be dropped without damage.
  shape->boneIndices = {{0, 0, 0, 0}, {4, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}};
  shape->boneWeights.assign(6, glm::vec4(1, 0, 0, 0));
  shape->submeshes = {{0, 3}, {3, 3}};
  shape->Changed();
  auto trim = std::make_shared<Material>();
  trim->name = "Skirt07_Trim";
  auto main = std::make_shared<Material>();
  main->name = "Skirt07_Main";
  main->baseColor = kPink;
  auto tint = std::make_shared<Material>();
  tint->name = "Skirt07_Tint";
  // The colour of the main piece with alpha 0: a layer that is clear until a colour is chosen.
  tint->baseColor = glm::vec4(glm::vec3(kPink), 0);
  m->meshes.push_back({shape, {trim, main}});
  // The tint has index 2 only in this list, which is where the tests look for the model's own
  // copy. The mesh above lists just the trim and the main piece, so a renderer has a third
  // material only once the item adds it.
  m->materials = {trim, main, tint};
  return m;
}

class BaseItemTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    model = SkirtModel();
    // The rig stands elsewhere and turned, so that a bone put in the wrong space shows.
    rig = &W().CreateObject("Rig");
    rig->GetTransform().SetPosition({2, 0, 1});
    rig->GetTransform().SetEulerAngles({0, 40, 0});
    rigHips = &W().CreateObject("Hips", rig);
    rigHips->GetTransform().SetLocalPosition({0, 0.98f, 0});
    rigLeg = &W().CreateObject("UpperLeg_L", rigHips);
    rigLeg->GetTransform().SetLocalPosition({0.082f, -0.05f, 0});
    // The same three objects go into two lookups by name, because SetupSkinned takes the one and
    // the cloth's ReplaceTransforms takes the other.
    for (SceneObject* b : {rig, rigHips, rigLeg}) {
      baseBones.Add(b->Name(), Ref<SceneObject>(*b));
      boneMap.emplace(b->Name(), Ref<SceneObject>(*b));
    }
    // Slots are walked in order so that colliders[slot] is the collider of that slot. The left-out
    // slot still has its collider in the vector, but rigColliders does not offer it, which stands
    // for a rig without that part.
    for (int slot = 0; slot < kBodyClothColliderCount; ++slot) {
      SceneObject& o = W().CreateObject("Collider" + std::to_string(slot), rigHips);
      colliders.push_back(&o.AddComponent<engine::ClothCollider>());
      if (slot != int(BodyClothCollider::Upper_Dress_L)) rigColliders.Add(BodyClothCollider(slot), Ref<engine::ClothCollider>(*colliders.back()));
    }
  }
  // Puts a new instance of the current model under the rig and builds the item on it. Earlier
  // instances stay in the scene, while the instance member follows the newest. A null withModel
  // builds the item without access to the model's materials. Failure is thrown because a fatal
  // gtest assertion cannot be used in a function that returns a value.
  BaseItem& Made(const engine::Model* withModel) {
    instance = &engine::InstantiateModel(*model, rig);
    BaseItem* item = MakeBaseItem(*instance, withModel);
    if (!item) throw std::runtime_error("no item");
    return *item;
  }
  engine::SkinnedMeshRenderer& Skin(const BaseItem& item) { return *item.skinnedMesh(); }

  std::shared_ptr<engine::Model> model;
  SceneObject* rig = nullptr;
  SceneObject* rigHips = nullptr;
  SceneObject* rigLeg = nullptr;
  SceneObject* instance = nullptr;
  DictionaryLite<std::string, Ref<SceneObject>> baseBones;
  std::unordered_map<std::string, Ref<SceneObject>> boneMap;
  std::vector<engine::ClothCollider*> colliders;  // by slot; the rig lacks Upper_Dress_L's
  DictionaryLite<BodyClothCollider, Ref<engine::ClothCollider>> rigColliders;
};

TEST_F(BaseItemTest, MadeFromTheDescriptionItsBakerLeft) {
  BaseItem& item = Made(model.get());
  EXPECT_EQ(&item.Owner(), instance);
  EXPECT_EQ(item.itemType(), ItemType::Skirt);
  EXPECT_EQ(item.itemName(), "Skirt07");
  EXPECT_TRUE(item.isSkinnedItem());
  EXPECT_EQ(item.group->Name(), "Armature");
  EXPECT_EQ(item.TrianglesIndex(), (std::vector<int>{10, 11}));
  EXPECT_TRUE(item.HideDefaultPant());
  EXPECT_TRUE(item.useSmallStep);
  EXPECT_EQ(item.bodyClothColliders, (std::vector<BodyClothCollider>{BodyClothCollider::Skirt_L, BodyClothCollider::Skirt_R}));
  ASSERT_TRUE(item.isUseCloth());
  ASSERT_EQ(item.mCloth()->chains.size(), 1u);
  EXPECT_EQ(item.mCloth()->chains[0][1]->Name(), "SkirtA_1");
  ASSERT_EQ(item.skinnedMeshRenderers.size(), 1u);
  EXPECT_TRUE(item.meshRenderers.empty());
  // The tint lies over the main piece, a copy of the model's own.
  const engine::SkinnedMeshRenderer& skin = Skin(item);
  EXPECT_EQ(skin.layeredSubmesh, 1);
  // Slots 0 and 1 belong to the two submeshes and slot 2 is the layer over submesh 1. The pointer
  // comparison below matters because a shared tint would let one item recolour every other item of
  // the same model.
  ASSERT_EQ(skin.materials.size(), 3u);
  EXPECT_EQ(skin.materials[2]->name, "Skirt07_Tint");
  EXPECT_NE(skin.materials[2], model->materials[2]);
  // Without the model at hand, a clear tint of the main piece's colour.
  BaseItem& bare = Made(nullptr);
  EXPECT_EQ(Skin(bare).materials[2]->baseColor, glm::vec4(glm::vec3(kPink), 0));
  // An object without any description gives null, whereas a description that cannot be read
  // throws.
  EXPECT_EQ(MakeBaseItem(W().CreateObject("NotAnItem")), nullptr);
}

TEST_F(BaseItemTest, ADescriptionItCannotReadIsNamedAndChangesNothing) {
  // One key of the good description is replaced by a bad value. The error must then contain the
  // text in named: the value itself where it refers to nothing known, or the quoted key where the
  // value has the wrong type.
  struct Case {
    const char* key;
    json value;
    const char* named;
  };
  // Two of these sit right at an edge. Main piece 2 is the first index past submeshes 0 and 1, and
  // the chain fails only at its second bone, after the first has been found.
  for (const Case& c : {Case{"kind", "Sock", "Sock"}, Case{"cloth", json::array({"Knee_L"}), "Knee_L"}, Case{"group", "Bones", "Bones"},
                        Case{"clothChains", json::array({json::array({"SkirtA_0", "SkirtB_1"})}), "SkirtB_1"}, Case{"mainPiece", 2, "main piece 2"},
                        Case{"id", 7, "\"id\""}, Case{"trianglesIndex", "all", "\"trianglesIndex\""}}) {
    SCOPED_TRACE(c.key);
    json item = SkirtDescription();
    item[c.key] = c.value;
    model = SkirtModel(item);
    instance = &engine::InstantiateModel(*model, rig);
    try {
      MakeBaseItem(*instance, model.get());
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("Skirt07"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
    // A failure must leave the instance as it was. There is no half-made item on it, and the
    // layered submesh is still -1, where a good description would have set it to 1.
    EXPECT_EQ(instance->GetComponent<BaseItem>(), nullptr);
    EXPECT_EQ(instance->GetComponentInChildren<engine::SkinnedMeshRenderer>()->layeredSubmesh, -1);
  }
}

TEST_F(BaseItemTest, ColoursGoToTheColourSlotOfItsOwnMaterials) {
  const glm::vec4 defaultTint(glm::vec3(kPink), 0);
  // A colour is asked for with an index, and applied is what must come out. Index 0 means the
  // default, so the colour passed with it is ignored; with index 3 the colour is used but made
  // opaque, so alpha 0.2 becomes 1.
  struct Case {
    bool tintLayer;    // the renderer has a layer slot
    glm::vec4 color;
    int index;
    glm::vec4 applied;
  };
  // The default depends on the slot that takes the colour: the clear tint with a layer, the opaque
  // pink of the main piece without one.
  for (const Case& c : {Case{true, kRed, 0, defaultTint}, Case{true, {1, 0, 0, 0.2f}, 3, kRed},
                        Case{false, {1, 0, 0, 0.2f}, 3, kRed}, Case{false, kRed, 0, kPink}}) {
    SCOPED_TRACE(testing::Message() << "layer " << c.tintLayer << " index " << c.index);
    BaseItem& item = Made(model.get());
    engine::SkinnedMeshRenderer& skin = Skin(item);
    if (!c.tintLayer) skin.materials.resize(2);  // a single layerless piece takes colours in its base
    // The third material is cut off before this frame and before the first colour, so the item
    // meets a renderer without a layer from its first frame on.
    Frames(1);
    item.SetColor(c.color, c.index);
    EXPECT_EQ(item.GetLastColor(), c.applied);
    EXPECT_EQ(item.GetLastColorIndex(), c.index);
    // Slot 2 is the tint layer; without it the colour lands in slot 1, the material of the main
    // piece itself.
    EXPECT_EQ(skin.materials[c.tintLayer ? 2 : 1]->baseColor, c.applied);
    EXPECT_EQ(skin.materials[0]->baseColor, glm::vec4(1)) << "the trim keeps its look";
    if (c.tintLayer) {
      EXPECT_EQ(skin.materials[1]->baseColor, kPink) << "the main piece's base stays under its tint";
    }
    EXPECT_EQ(model->materials[1]->baseColor, kPink) << "the model's materials are not the item's";
    EXPECT_EQ(model->materials[2]->baseColor, defaultTint);
  }
}

TEST_F(BaseItemTest, ADecalIsTheSecondLayerAndHidingItKeepsItsTexture) {
  auto print = std::make_shared<engine::Texture>(engine::Image{1, 1, {0, 255, 0, 255}}, "Print");
  for (const bool tintLayer : {true, false}) {
    SCOPED_TRACE(tintLayer);
    BaseItem& item = Made(model.get());
    engine::SkinnedMeshRenderer& skin = Skin(item);
    if (!tintLayer) skin.materials.resize(2);
    item.SetDecal(print, true);
    // The decal sits in slot 3 either way. Where the tint is missing, slot 2 has to be filled with
    // a clear layer first, so the list grows from 2 to 4 rather than from 3 to 4. Otherwise the
    // decal would end up in the tint's place and be recoloured with it.
    ASSERT_EQ(skin.materials.size(), 4u);
    EXPECT_EQ(skin.materials[3]->baseTexture, print);
    EXPECT_EQ(skin.materials[3]->baseColor, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(skin.materials[2]->baseColor.a, 0) << "the tint under it stays as it was, or clear when it was missing";
    item.SetDecal(print, false);
    // Hiding only takes the alpha to 0. The layer and its texture stay in place, so the number of
    // materials does not change.
    EXPECT_EQ(skin.materials[3]->baseColor, glm::vec4(1, 1, 1, 0));
    EXPECT_EQ(skin.materials[3]->baseTexture, print);
  }
}

TEST_F(BaseItemTest, AColourChosenBeforeTheFirstFrameIsNotTakenForTheDefault) {
  BaseItem& item = Made(model.get());
  // No frame has run yet. An item that took its default from the renderer during the first frame
  // would find red there and keep it as the default.
  item.SetColor(kRed, 2);  // the load completes and colours the item in the same frame
  Frames(2);
  // Index 0 asks for the default, so the blue passed here must not show up in either check.
  item.SetColor(glm::vec4(0, 0, 1, 1), 0);
  EXPECT_EQ(item.GetLastColor(), glm::vec4(glm::vec3(kPink), 0)) << "the default is the model's own colour";
  EXPECT_EQ(Skin(item).materials[2]->baseColor.a, 0);
}

TEST_F(BaseItemTest, RandomColoursComeFromTheItemPalette) {
  // Colours are kept as arrays because std::set needs an ordering, which glm::vec4 does not
  // provide. Since a set drops duplicates, the size check of 34 also shows that no two palette
  // entries are the same colour.
  std::set<std::array<float, 4>> palette;
  for (std::string_view hex : DraftString::hexItemColor) {
    const auto c = engine::ParseHexColor(hex);
    ASSERT_TRUE(c) << hex;
    palette.insert({c->r, c->g, c->b, c->a});
  }
  EXPECT_EQ(palette.size(), 34u) << "34 different colours";
  BaseItem& item = Made(model.get());
  // Seeding the shared generator keeps the 60 draws the same from run to run.
  engine::Random::Shared().Seed(7);
  std::set<std::array<float, 4>> drawn;
  for (int i = 0; i < 60; ++i) {
    item.RandomColor();
    const glm::vec4 c = item.GetLastColor();
    EXPECT_TRUE(palette.count({c.r, c.g, c.b, c.a})) << c.r << " " << c.g << " " << c.b;
    EXPECT_EQ(item.GetLastColorIndex(), 1);
    drawn.insert({c.r, c.g, c.b, c.a});
  }
  // Even draws would be expected to hit about 28 of the 34 colours in 60 tries, so more than 15 is
  // a loose bound that still catches a draw stuck on a few entries.
  EXPECT_GT(drawn.size(), 15u);
}

TEST_F(BaseItemTest, ClothCollidersByBodySlotIntoTheClothsList) {
  using S = BodyClothCollider;
  // The list is filled from the front. In the first case the one old entry is overwritten and a
  // second is added; in the third, two of three old entries are overwritten and the last stays. A
  // repeated slot is entered once, and a slot the rig lacks is skipped without leaving a gap.
  struct Case {
    std::vector<S> slots;
    std::size_t before;  // entries already in the list (the last colliders, not the slots')
    std::vector<int> after;  // colliders by slot, -1 for one that was there before
  };
  const std::vector<Case> cases = {
      {{S::Hip_L, S::Skirt_R}, 1, {int(S::Hip_L), int(S::Skirt_R)}},
      {{S::Skirt_L, S::Skirt_L}, 0, {int(S::Skirt_L)}},
      {{S::Hip_L, S::Hip_R}, 3, {int(S::Hip_L), int(S::Hip_R), -1}},
      {{S::Upper_Dress_L, S::Skirt_R}, 0, {int(S::Skirt_R)}},  // a slot the rig lacks puts nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slots.size() * 10 + c.before);
    BaseItem& item = Made(model.get());
    item.bodyClothColliders = c.slots;
    engine::Cloth& cloth = *item.mCloth();
    // The old entries all point at the last collider, which none of the slots under test uses, so
    // a kept entry can be told from a written one.
    for (std::size_t i = 0; i < c.before; ++i) cloth.colliders.emplace_back(*colliders.back());
    item.AddClothColliders(rigColliders);
    ASSERT_EQ(cloth.colliders.size(), c.after.size());
    for (std::size_t i = 0; i < c.after.size(); ++i)
      EXPECT_EQ(cloth.colliders[i].TryGet(), c.after[i] < 0 ? colliders.back() : colliders[std::size_t(c.after[i])]) << i;
  }
}

TEST_F(BaseItemTest, BindingToTheRigKeepsEveryWeightOnItsBone) {
  BaseItem& item = Made(model.get());
  engine::SkinnedMeshRenderer& skin = Skin(item);
  // Names and local positions are noted before binding, since SetupSkinned swaps bones in this
  // very list and moves others to new parents.
  std::vector<std::string> names;
  std::vector<glm::vec3> local;
  for (const auto& b : skin.bones) {
    names.push_back(b->Name());
    local.push_back(b->GetTransform().LocalPosition());
  }
  item.SetupSkinned(rig, baseBones);
  ASSERT_EQ(skin.bones.size(), names.size()) << "no bone dropped: the weights' indices still fit";
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(skin.bones[i]->Name(), names[i]) << i;
  // Hips and the leg exist in the rig under the same names, so their places in the list now hold
  // the rig's own objects.
  EXPECT_EQ(skin.bones[0].TryGet(), rigHips);
  EXPECT_EQ(skin.bones[3].TryGet(), rigLeg);
  // The rig lacks the chain and the bow: they are kept, under the rig's nearest bones.
  EXPECT_EQ(skin.bones[1]->Parent(), rigHips);
  // The inner order of the chain is kept, with its second bone still under the first. The bow's
  // parent, Armature, has no counterpart in the rig, so the bow goes to the rig object itself.
  EXPECT_EQ(skin.bones[2]->Parent(), skin.bones[1].TryGet());
  EXPECT_EQ(skin.bones[4]->Parent(), rig);
  for (std::size_t i : {1u, 4u}) EXPECT_EQ(skin.bones[i]->GetTransform().LocalPosition(), local[i]) << names[i];
  // The kept bone must sit at its old offset as seen from the rig's hips. The comparison allows a
  // small error because the rig is turned by 40 degrees and the result is rounded.
  EXPECT_NEAR(glm::length(skin.bones[1]->GetTransform().Position() - rigHips->GetTransform().TransformPoint(local[1])), 0, 1e-5f);
  EXPECT_FALSE(item.isSkinnedItem());
  // The old skeleton is removed during this frame. Only afterwards can it be seen that the kept
  // bones were really taken out of it and did not go with it.
  Frames(1);
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_NE(skin.bones[i].TryGet(), nullptr) << names[i] << " outlived the skeleton";
  EXPECT_EQ(instance->Find("Skirt07/Armature"), nullptr) << "the item's own skeleton is gone";
}

// What the character does on a load: bind the skin, then the cloth.
TEST_F(BaseItemTest, TheClothOfABoundItemHangsFromTheRig) {
  BaseItem& item = Made(model.get());
  engine::Cloth& cloth = *item.mCloth();
  item.SetupSkinned(rig, baseBones);
  // Building is held back until the chains have been pointed at the rig. ReplaceTransforms
  // therefore has to run before Build, which would otherwise set the cloth up on bones the binding
  // has replaced.
  cloth.autoBuild = false;
  item.AddClothColliders(rigColliders);
  cloth.ReplaceTransforms(boneMap);
  cloth.Build();
  cloth.Start();
  Frames(1);
  // Tilting the hips disturbs the cloth after it has started, and the 60 frames give it time to
  // move and settle.
  rigHips->GetTransform().SetLocalEulerAngles({0, 0, 30});
  Frames(60);
  ASSERT_TRUE(cloth.Running());
  const SceneObject& tip = *cloth.chains[0][1];
  // Going up from the tip leads to SkirtA_0 and then to the hips of the rig, not to those of the
  // item's removed skeleton.
  EXPECT_EQ(tip.Parent()->Parent(), rigHips);
  EXPECT_LT(tip.GetTransform().Position().y, cloth.chains[0][0]->GetTransform().Position().y) << "hangs below its root";
  // Both slots named in the description, Skirt_L and Skirt_R, are present on the rig.
  EXPECT_EQ(cloth.colliders.size(), 2u);
}

}  // namespace
