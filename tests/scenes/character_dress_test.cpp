// Putting items on a character and taking them off: full kinds, contradictions, the body under
// the clothes, late loads, the emotion and the skin.
#include <algorithm>
#include <set>

#include "character/items/base_item.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/character_fixture.h"

namespace {

// The numbers in items are body triangles that each item hides, and the flag on Skirt01 also hides
// the default pants. The list has to be filled before Make, which registers an asset key for each
// name in it. rig is read after the switch to Female and keeps pointing at that rig even if a test
// switches the character again.
class Dressing : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    items = {{"Shirt05", {{10, 11}}}, {"Shirt06", {{12}}},   {"Pant01", {{20}}},  {"Skirt01", {{30}, true}},
             {"Dress01", {{40}}},     {"Hat01", {}},         {"Hat02", {}},       {"Hat03", {}},
             {"Hat04", {}}};
    c = &Make(false);
    c->contradictionItems.Add(ItemType::Dress, {ItemType::Shirt, ItemType::Pant});
    c->SwitchGender(GenderType::Female);
    Frames(1);
    rig = c->CurrentGenderReferences();
  }
  std::size_t Held(ItemType t) const {
    const auto list = c->itemExists.GetValueByKey(t);
    return list.size();
  }
  std::size_t Worn(ItemType t) const { return c->currentItemEquip.GetValueByKey(t).size(); }
  // Compares the triangle's three vertex indices and not its number: hiding triangles takes them
  // out of the shown mesh, so the numbers there no longer match those of the full body mesh.
  bool Shows(int bodyTriangle) {
    const auto shown = ShownTriangles(*c);
    return std::find(shown.begin(), shown.end(), Triangle(*rig->FullBodyMesh(), bodyTriangle)) != shown.end();
  }
  // A triangle of one region that the other does not list.
  static int OnlyIn(const std::vector<int>& region, const std::vector<int>& other) {
    // A triangle listed in both regions would prove nothing, since it could be hidden on account
    // of either. When there is no such triangle the test is marked as failed, and 0 merely lets it
    // run on.
    for (int t : region)
      if (std::find(other.begin(), other.end(), t) == other.end()) return t;
    ADD_FAILURE() << "the regions are the same";
    return 0;
  }
  int ShirtOnly() const { return OnlyIn(rig->ShirtTrianglesIndex(), rig->PantTrianglesIndex()); }
  int PantOnly() const { return OnlyIn(rig->PantTrianglesIndex(), rig->ShirtTrianglesIndex()); }
  std::vector<std::string> Announced() const {
    std::vector<std::string> names;
    for (const ItemEvent& e : events)
      if (e.EventType == ItemEventType::UnequipUpdateUI) names.push_back(e.itemName);
    return names;
  }

  Character* c = nullptr;
  GenderReferences* rig = nullptr;
};

TEST_F(Dressing, NakedBodyHidesWhatTheDefaultTopAndPantsCoverAndShowsThem) {
  ASSERT_FALSE(rig->ShirtTrianglesIndex().empty());
  ASSERT_FALSE(rig->PantTrianglesIndex().empty());
  c->BodyMeshCheck();
  EXPECT_FALSE(Shows(ShirtOnly()));
  EXPECT_FALSE(Shows(PantOnly()));
  EXPECT_TRUE(rig->TopMesh()->ActiveSelf());
  EXPECT_TRUE(rig->DefaultPant()->ActiveSelf());
}

TEST_F(Dressing, AShirtHidesItsOwnTrianglesAndTheDefaultTopButOnlyTheFirstShirtCounts) {
  Equip(*c, ItemType::Shirt, "Shirt05");
  // Settling before the next request makes sure that Shirt05 is the first shirt; with both loads
  // under way at once the order of arrival could decide.
  Settle();
  Equip(*c, ItemType::Shirt, "Shirt06");
  Settle();
  EXPECT_EQ(Worn(ItemType::Shirt), 2u);
  EXPECT_FALSE(Shows(10));
  EXPECT_FALSE(Shows(11));
  EXPECT_TRUE(Shows(12)) << "the second shirt's triangles stay";
  EXPECT_TRUE(Shows(ShirtOnly())) << "a worn top uncovers the default top's region";
  EXPECT_FALSE(Shows(PantOnly()));
  EXPECT_FALSE(rig->TopMesh()->ActiveSelf());
}

TEST_F(Dressing, ASkirtKeepsThePantRegionAndMayHideTheDefaultPants) {
  Equip(*c, ItemType::Skirt, "Skirt01");
  Settle();
  EXPECT_TRUE(Shows(PantOnly()));
  EXPECT_FALSE(Shows(30));
  EXPECT_FALSE(rig->DefaultPant()->ActiveSelf());
  c->UnequipItem(ItemType::Skirt, "Skirt01");
  EXPECT_TRUE(rig->DefaultPant()->ActiveSelf());
  EXPECT_TRUE(Shows(30));
  EXPECT_EQ(Announced(), std::vector<std::string>{"Skirt01"});
}

TEST_F(Dressing, ADressTakesOffEveryShirtAndPantAndLeavesTheirEntriesEmpty) {
  Equip(*c, ItemType::Shirt, "Shirt05");
  Equip(*c, ItemType::Pant, "Pant01");
  Settle();
  Equip(*c, ItemType::Dress, "Dress01");
  // No frame has run since the dress was asked for, so the removals must happen within the request
  // itself and not when its model arrives.
  EXPECT_EQ(Announced(), (std::vector<std::string>{"Shirt05", "Pant01"})) << "before the dress loads";
  Settle();
  // The shirt entry stays in the map with an empty list. UneqipAllExcept differs: there the entry
  // itself goes, as the last test checks.
  EXPECT_TRUE(c->currentItemEquip.Contains(ItemType::Shirt));
  EXPECT_EQ(Worn(ItemType::Shirt), 0u);
  EXPECT_EQ(Held(ItemType::Pant), 0u);
  EXPECT_EQ(Worn(ItemType::Dress), 1u);
}

TEST_F(Dressing, AFullKindRefusesMoreAndLateLoadsNeverPutOnAFourthOrATwin) {
  // No frame runs between the five requests, so the limit of three and the ban on twins must hold
  // when the loads complete, not just when they are requested. Which three hats win is left open.
  for (const char* hat : {"Hat01", "Hat02", "Hat03", "Hat04", "Hat01"}) Equip(*c, ItemType::Hat, hat);
  Settle();
  EXPECT_EQ(Worn(ItemType::Hat), 3u);
  EXPECT_EQ(Held(ItemType::Hat), 3u) << "the fourth and the twin were dropped when they arrived";
  EXPECT_FALSE(c->canCreateUIItem(ItemType::Hat, "Hat04"));
  Equip(*c, ItemType::Hat, "Hat04");
  Settle();
  EXPECT_EQ(Held(ItemType::Hat), 3u);
}

TEST_F(Dressing, ALoadOvertakenByARemovalOrAGenderSwitchIsDropped) {
  // Three ways to overtake a load: removing the whole kind, removing the item by name and leaving
  // the rig it was meant for.
  Equip(*c, ItemType::Hat, "Hat01");
  c->UnequipAllType(ItemType::Hat);  // nothing worn yet: only the pending load goes
  Equip(*c, ItemType::Shirt, "Shirt05");
  c->UnequipItem(ItemType::Shirt, "Shirt05");
  Equip(*c, ItemType::Pant, "Pant01");
  c->SwitchGender(GenderType::Male);
  Settle();
  EXPECT_EQ(Held(ItemType::Hat), 0u);
  EXPECT_EQ(Held(ItemType::Shirt), 0u);
  EXPECT_EQ(Held(ItemType::Pant), 0u);
  // The character's own lists could be empty while a stray object still hangs on the old rig, so
  // the Female rig's item parents are searched for children directly.
  std::vector<engine::SceneObject*> onFemale;
  for (const auto& e : c->_genderReferences.GetValueByKey(GenderType::Female)->ItemParent().dicts)
    if (e && e->Value.TryGet())
      for (engine::SceneObject* child : e->Value->Children()) onFemale.push_back(child);
  EXPECT_TRUE(onFemale.empty()) << "nothing lands on the rig that was left";
}

TEST_F(Dressing, SupersededBodyCopiesAreReleased) {
  c->BodyMeshCheck();
  // A weak pointer, because a shared one held by the test would itself keep the old copy alive.
  std::weak_ptr<engine::Mesh> first = c->cloneFullBodyMesh;
  c->BodyMeshCheck();
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(rig->FullBodySkinnedMesh()->mesh, c->cloneFullBodyMesh);
}

TEST_F(Dressing, SkinColourIsIgnoredWhileSoiledAndTheEmotionComesOffWhateverItsName) {
  c->SetSkinColor({0.9f, 0.7f, 0.6f, 1});
  c->SetShited(true);
  c->SetSkinColor({0, 1, 0, 1});
  EXPECT_EQ(c->CurrentColor(), glm::vec4(0.9f, 0.7f, 0.6f, 1));
  bool on = false;
  c->EquipEmotion("Emotion04", [&] { on = true; });
  Settle();
  ASSERT_TRUE(on);
  EXPECT_FALSE(c->EmotionMesh()->materials.empty());
  c->UnequipItem(ItemType::Emotion, "anything");
  EXPECT_TRUE(c->EmotionMesh()->materials.empty());
  EXPECT_EQ(c->emoScore(), 0);
}

TEST_F(Dressing, UnequipAllExceptKeepsTheNamedKindsAndAnnouncesTheEmotion) {
  Equip(*c, ItemType::Hat, "Hat01");
  Equip(*c, ItemType::Shirt, "Shirt05");
  Settle();
  c->UneqipAllExcept({ItemType::Hat});
  EXPECT_EQ(Worn(ItemType::Hat), 1u);
  EXPECT_FALSE(c->currentItemEquip.Contains(ItemType::Shirt));
  // The emotion is announced as "emo" although this test never put one on, and it comes after the
  // clothes.
  EXPECT_EQ(Announced(), (std::vector<std::string>{"Shirt05", "emo"}));
}

}  // namespace
