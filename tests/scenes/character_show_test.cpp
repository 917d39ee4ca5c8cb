// A character across a gender switch, its outfit score and its pose order.
#include "body/score/modify_score.h"
#include "character/items/base_item.h"
#include "character/user_data.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/character_fixture.h"

namespace {

// Each test makes its own character, because some need a player and others a bot, and the score
// tests set playCount before Make.
class CharacterShow : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    items = {{"Shirt05", {{10}}}, {"Shirt06", {{11}}}, {"Pant01", {{20}}}};
  }
};

TEST_F(CharacterShow, PlayerSwitchingGenderAsksForItsItemsAgainAndKeepsFaceAndSkin) {
  Character& c = Make(true);
  Frames(2);  // the player becomes Female at its first frame
  ASSERT_EQ(c.CurrentGender(), GenderType::Female);
  const glm::vec4 red(1, 0, 0, 1);
  Equip(c, ItemType::Shirt, "Shirt05", 5, red, 7);
  c.EquipEmotion("Emotion04", nullptr);
  c.SetSkinColor({0.8f, 0.6f, 0.5f, 1});
  Settle();
  const auto face = c.EmotionMesh()->materials;
  // Drops the events of dressing, so the one left to examine comes from the switch alone. The
  // emotion raises none: it is carried over directly, as the materials show.
  events.clear();
  c.SwitchGender(GenderType::Male);
  ASSERT_EQ(events.size(), 1u);
  const ItemEvent& e = events.front();
  EXPECT_EQ(e.EventType, ItemEventType::EquipItem);
  EXPECT_EQ(e.itemType, ItemType::Shirt);
  EXPECT_EQ(e.itemId, "05");
  EXPECT_EQ(e.color, red);
  EXPECT_EQ(e.colorIndex, 7);
  EXPECT_FALSE(e.playerAct);
  EXPECT_EQ(c.EmotionMesh()->materials, face);
  EXPECT_EQ(c.CurrentColor(), glm::vec4(0.8f, 0.6f, 0.5f, 1));
  EXPECT_TRUE(c.CurrentGenderReferences()->Owner().ActiveSelf());
  EXPECT_FALSE(c._genderReferences.GetValueByKey(GenderType::Female)->Owner().ActiveSelf());
}

TEST_F(CharacterShow, ABotSwitchingGenderPutsItsItemsOnTheNewRig) {
  Character& c = Make(false);
  c.SwitchGender(GenderType::Female);
  Equip(c, ItemType::Pant, "Pant01");
  // The pants must be on before the switch, since a load still pending at that moment is dropped.
  // The second Settle waits for the new rig's copy.
  Settle();
  c.SwitchGender(GenderType::Male);
  Settle();
  ASSERT_EQ(c.currentItemEquip.GetValueByKey(ItemType::Pant).size(), 1u);
  BaseItem* pant = c.FirstItem(ItemType::Pant);
  engine::SceneObject* parent = c.CurrentGenderReferences()->ItemParent().GetValueByKey(ItemType::Pant).TryGet();
  EXPECT_EQ(pant->Owner().Parent(), parent);
}

TEST_F(CharacterShow, OutfitScoreDividesByTheEntriesAndAddsTheBodyScore) {
  // UserData is a single shared instance that outlives a test, so each score test sets playCount
  // for itself.
  UserData::Instance().playCount = 3;
  Character& c = Make(true);
  Frames(2);
  Equip(c, ItemType::Shirt, "Shirt05", 5);
  Equip(c, ItemType::Shirt, "Shirt06", 3);
  Equip(c, ItemType::Pant, "Pant01", 5);
  Settle();
  // (5 + 3) / 2 + 5 = 9 over max(6, 2) entries: 1; no request: the body rates 1 a region.
  EXPECT_EQ(c.GetScore(), 1 * 5 + 3);
  // The outfit stays as it was and only these two fields change, which takes the expected score
  // from 8 to 11.
  c.subScore = 4;
  c.isPlayer = false;
  EXPECT_EQ(c.GetScore(), 4 + 3 + 1 * 4);
}

TEST_F(CharacterShow, ANewPlayersPoorFirstScoreIsHelpedUp) {
  UserData::Instance().playCount = 0;
  Character& c = Make(true);
  Frames(2);
  EXPECT_EQ(c.GetScore(), 3 + 8);
}

TEST_F(CharacterShow, NextPoseWalksTheDrawnOrderAndWraps) {
  Character& c = Make(false);
  c.SwitchGender(GenderType::Female);
  ASSERT_EQ(c.iPose.size(), 18u);
  std::vector<int> seen;
  for (int i = 0; i < 18; ++i) {
    c.NextPose();
    seen.push_back(c.newPose);
  }
  // NextPose steps before it picks, so the first call gives the second entry of iPose, and the
  // eighteenth wraps round to the first.
  std::vector<int> expected(c.iPose.begin() + 1, c.iPose.end());
  expected.push_back(c.iPose.front());
  EXPECT_EQ(seen, expected);
}

}  // namespace
