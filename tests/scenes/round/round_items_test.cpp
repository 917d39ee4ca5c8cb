// The round driver's item events on a real player: picking a worn item again, a full kind, and
// edits or a service end with nothing current.
#include <algorithm>

#include "body/modify/body_ranges.h"
#include "character/items/base_item.h"
#include "engine/animation/skeletal/graph/anim_graph.h"
#include "engine/animation/skeletal/graph/clip_overrides.h"
#include "engine/anim_mannequin.h"
#include "engine/render/model.h"
#include "engine/scene/world.h"
#include "salon/player/player.h"
#include "salon/round/game_play_manager.h"
#include "scenes/character_fixture.h"
#include "scenes/props/character_rig.h"

namespace {

// Loads an asset and blocks until it is done. A failed load throws with the key and the store's
// error, so a test stops there instead of going on with an empty asset.
template <class T>
std::shared_ptr<T> Load(engine::AssetStore& store, const std::string& key) {
  auto handle = store.LoadAsync<T>(key);
  handle.WaitForCompletion();
  if (handle.Status() != engine::AssetStatus::Succeeded) throw std::runtime_error(key + ": " + handle.Error());
  return handle.Result();
}

class RoundItems : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    // The names must be in place before MakePlayer, which registers a model key for each one.
    for (const char* name : {"Hair30", "Bracelet01", "Bracelet02", "Bracelet03", "Bracelet04"}) items[name] = {};
    player = &MakePlayer();
    manager = &W().CreateObject("Round").AddComponent<GamePlayManager>();
    manager->player = *player;
    Frames(2);
    Settle();
  }

  Player& MakePlayer() {
    engine::AssetStore& store = E().Assets();
    for (const auto& [item, made] : items)
      for (const char* rig : {"Female", "Male"}) {
        // The folder is the name without its last two characters, so "Bracelet01" gives
        // models/items/Female/Bracelet/Bracelet01. A name must therefore end in a two-digit
        // number.
        const std::string key = "models/items/" + std::string(rig) + "/" + item.substr(0, item.size() - 2) + "/" + item;
        if (!store.Locate(key)) store.Register({key, "", "tables/BodyRanges.json", "model", {}});
      }
    scenes::CharacterParts parts;
    scenes::ReadSkeletonTable(doll::ReadFile(doll::BakedContent() / "models/skeleton.json"), "skeleton.json", parts.doll);
    parts.doll.graph = Load<engine::AnimGraph>(store, "clips/Doll.graph");
    // The overrides are built on the graph, so the graph has to be loaded first.
    parts.doll.overrides = std::make_shared<engine::ClipOverrides>(parts.doll.graph);
    parts.doll.ranges = store.LoadData<BodyRanges>("BodyRanges");
    for (auto [gender, key] : {std::pair{GenderType::Female, "models/rigs/Female"}, std::pair{GenderType::Male, "models/rigs/Male"},
                               std::pair{GenderType::WeirdFemale, "models/rigs/WeirdFemale"}})
      parts.models[gender] = Load<engine::Model>(store, key);
    engine::World::BuildScope scope(W());
    Character& c = scenes::BuildCharacter(W().CreateObject("Stage"), "Player", true, parts,
                                          [](engine::SceneObject& o) -> Character& { return o.AddComponent<Player>(); });
    // The cast holds only because the factory above adds a Player; it must change together with
    // that lambda.
    return static_cast<Player&>(c);
  }

  std::vector<std::string> Bracelets() const {
    std::vector<std::string> names;
    // Empty references in the list are skipped, and the names are sorted, so the tests compare
    // what is worn and not the order it was put on.
    for (const auto& item : player->currentItemEquip.GetValueByKey(ItemType::Bracelet))
      if (item.TryGet()) names.push_back(item->itemName());
    std::sort(names.begin(), names.end());
    return names;
  }
  void Pick(const char* id) {
    ItemEvent::EquipItem(nullptr, ItemType::Bracelet, id, false, glm::vec4(0), 0);
    Settle();
  }

  Player* player = nullptr;
  GamePlayManager* manager = nullptr;
};

TEST_F(RoundItems, PickingAWornItemAgainPutsThatSameItemBackOnce) {
  Pick("01");
  Pick("02");
  ASSERT_EQ(Bracelets(), (std::vector<std::string>{"Bracelet01", "Bracelet02"}));
  Pick("02");
  EXPECT_EQ(Bracelets(), (std::vector<std::string>{"Bracelet01", "Bracelet02"}));
  // A full kind gives up its first item for the new one.
  Pick("03");
  // Three bracelets are worn by now, so the fourth pushes out 01, the earliest picked.
  Pick("04");
  EXPECT_EQ(Bracelets(), (std::vector<std::string>{"Bracelet02", "Bracelet03", "Bracelet04"}));
}

TEST_F(RoundItems, EditsAndServiceEndWithNothingCurrentDoNothing) {
  // Movement is switched off first so that the check at the end can tell: an EndService that acted
  // with no service running could give it back.
  player->CanMove(false);
  ItemEvent::EditItemColor(glm::vec4(1, 0, 0, 1), 2, false);
  ItemEvent::EditDecal(nullptr, true);
  ItemEvent::EndService();
  Frames(2);
  EXPECT_FALSE(player->CanMoveNow());
  EXPECT_FALSE(manager->useService);
}

}  // namespace
