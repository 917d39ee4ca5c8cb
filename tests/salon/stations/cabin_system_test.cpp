// The worn-item list: rows made current, selected and taken off, the edit panels a selection
// opens, and rows that are gone never coming back.
#include <string>
#include <vector>

#include "character/item_event_rs.h"
#include "character/user_data.h"
#include "engine/events/event_bus.h"
#include "events/item_event.h"
#include "salon/stations/cabin_system.h"
#include "salon/stations/item_using.h"
#include "salon/ui/ui_manager.h"
#include "support/engine_fixture.h"

namespace {

// Builds a CabinSystem on a panel object with a UIManager beside it, then drives it through its
// own calls and through presses on the row buttons. Results are read from three places: the
// Items() list with its current row, the active state of frames and panels, and `heard`, which
// logs the ItemEvents sent over the bus. A row can be current without being selected, and the
// tests keep the two apart. Scene objects are destroyed with a delay, so some checks run before a
// frame has passed and others after.
class WornList : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UserData::SetInstance(nullptr);
    ui = &engine::CreateObject("UIManager").AddComponent<UIManager>();
    // The panels start inactive and at zero scale, so a true Shown() later can only come from
    // something the test did.
    for (UIType t : {UIType::ItemColorPanel, UIType::DecalPanel, UIType::CloseItemColorPanelBtn}) {
      auto& panel = engine::CreateObject("panel" + std::to_string(int(t)));
      panel.SetActive(false);
      panel.GetTransform().SetLocalScale(glm::vec3(0));
      ui->UI.Add(t, {&panel});
    }
    auto& o = engine::CreateObject("WearingPanel");
    cabin = &o.AddComponent<CabinSystem>();
    cabin->itemContent = &engine::CreateObject("content", &o);
    // The cabin calls this factory for a new row and gets a reference to a component that the
    // scene object owns. The colour pairs and the marks have three entries each, so the grades
    // used here must stay within 0 to 2.
    cabin->itemUsing = [](engine::SceneObject& parent) -> ItemUsing& {
      auto& row = engine::CreateObject("row", &parent);
      auto& r = row.AddComponent<ItemUsing>();
      r.itemBG = &row.AddComponent<engine::RoundedRect>();
      r.itemBgSpr = {{{glm::vec4(0.1f), glm::vec4(0.2f)}, {glm::vec4(0.3f), glm::vec4(0.4f)}, {glm::vec4(0.5f), glm::vec4(0.6f)}}};
      for (int g = 0; g < 3; ++g) r.rvIconSpr[std::size_t(g)] = &engine::CreateObject("mark", &row);
      r.iconImg = &engine::CreateObject("icon", &row).AddComponent<engine::UiImage>();
      r.outLine = &engine::CreateObject("frame", &row);
      r.selectBtn = &row.AddComponent<engine::Button>();
      r.unequipBtn = &engine::CreateObject("off", &row).AddComponent<engine::Button>();
      return r;
    };
    // A log entry is the event number, a colon, the type name and the id: selecting hat 03 gives
    // "4:Hat03", taking it off gives "1:Hat03".
    engine::Bus::Listen<ItemEvent>(cabin, [this](const ItemEvent& e) {
      heard.push_back(std::to_string(int(e.EventType)) + ":" + std::string(ItemTypeName(e.itemType)) + e.itemId);
    });
    // The frame comes last so that the components first run with their fields filled in.
    Frames(1);
  }
  void TearDown() override {
    // The decal hook is registered through a static call and would outlive this fixture. -1 means
    // that the test added none.
    if (decalHook >= 0) ItemEventRS::RemoveItemDecal(decalHook);
    EngineTest::TearDown();
  }

  ItemUsing& Row(std::size_t i) { return *cabin->Items().at(i); }
  static bool Framed(ItemUsing& row) { return row.outLine->ActiveSelf(); }
  bool Shown(UIType t) { return ui->CheckUIShow({t}); }
  // The sprite is named after the id, so a test can tell from the picture which item a row shows.
  void Add(ItemType type, const char* id, int grade = 0) {
    engine::Sprite icon;
    icon.name = id;
    cabin->CreateUI(icon, type, id, grade);
  }

  UIManager* ui = nullptr;
  CabinSystem* cabin = nullptr;
  std::vector<std::string> heard;
  int decalHook = -1;
};

TEST_F(WornList, ARowShowsItsGradeAndTheNewestRowIsCurrentWithoutAFrame) {
  Add(ItemType::Hat, "03", 0);
  Add(ItemType::Dress, "11", 2);
  ASSERT_EQ(cabin->Items().size(), 2u);
  ItemUsing& dress = Row(1);
  EXPECT_EQ(dress.itemName(), "Dress11");
  EXPECT_EQ(dress.iconImg->sprite->name, "11");
  // Grade 2 picks the third pair, 0.5 for the face and 0.6 for the lip, and the third mark.
  EXPECT_EQ(dress.itemBG->color, glm::vec4(0.5f));
  EXPECT_EQ(dress.itemBG->lipColor, glm::vec4(0.6f));
  EXPECT_FALSE(dress.rvIconSpr[0]->ActiveSelf());
  EXPECT_TRUE(dress.rvIconSpr[2]->ActiveSelf());
  EXPECT_EQ(Row(0).itemBG->color, glm::vec4(0.1f));
  EXPECT_EQ(cabin->CurrentItem(), &dress);
  EXPECT_FALSE(Framed(dress));
  EXPECT_TRUE(heard.empty()) << "making a row selects nothing";
}

TEST_F(WornList, TappingARowSelectsItAndTheTakeOffButtonAsksToRemoveIt) {
  Add(ItemType::Hat, "03");
  Add(ItemType::Pant, "07");
  Row(0).selectBtn->Press();
  EXPECT_EQ(cabin->CurrentItem(), &Row(0));
  EXPECT_TRUE(Framed(Row(0)));
  EXPECT_EQ(heard, std::vector<std::string>{"4:Hat03"});
  EXPECT_TRUE(Shown(UIType::ItemColorPanel));
  EXPECT_TRUE(Shown(UIType::CloseItemColorPanelBtn));
  EXPECT_FALSE(Shown(UIType::DecalPanel));
  Row(1).selectBtn->Press();
  EXPECT_FALSE(Framed(Row(0))) << "the previous row loses its frame";
  EXPECT_TRUE(Framed(Row(1)));
  // Row 1 is selected at this point, so the button has to act on its own row and not on the
  // current one.
  Row(0).unequipBtn->Press();
  EXPECT_EQ(heard.back(), "1:Hat03");
  EXPECT_EQ(cabin->Items().size(), 2u) << "the round removes the row once the item is off";
}

TEST_F(WornList, AShirtWithADecalOpensBothPanelsWithoutTheColourPanelsCloseButton) {
  decalHook = ItemEventRS::AddItemDecal([](const std::string& name) { return name == "Shirt05"; });
  // Shirt05 shares its type with one row and its id with another, so the lookup must match the
  // whole name.
  Add(ItemType::Shirt, "04");
  Add(ItemType::Shirt, "05");
  Add(ItemType::Dress, "05");
  cabin->UISelect("Dress05");
  EXPECT_FALSE(Shown(UIType::DecalPanel)) << "only a shirt carries a decal";
  cabin->UISelect("Shirt05");
  EXPECT_TRUE(Shown(UIType::ItemColorPanel));
  EXPECT_TRUE(Shown(UIType::DecalPanel));
  EXPECT_FALSE(Shown(UIType::CloseItemColorPanelBtn));
  EXPECT_TRUE(Framed(Row(1)));
  EXPECT_FALSE(Framed(Row(2)));
}

TEST_F(WornList, ARemovedRowIsNeverSelectedAgain) {
  Add(ItemType::Hat, "03");
  Add(ItemType::Scarf, "01");
  cabin->CheckUnequip("Hat03");
  cabin->UISelect("Hat03");  // in the same frame, before the row is gone from the scene
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(cabin->Items().size(), 1u);
  // The removed row has left Items() already; these frames let its scene object go too, which
  // leaves the scarf as the only child.
  Frames(2);
  cabin->UISelect("Hat03");
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(cabin->itemContent->Children().size(), 1u);

  // A row destroyed from outside is skipped for the next live row of that name.
  Add(ItemType::Hat, "03");
  Add(ItemType::Hat, "03");
  // The scarf holds index 0, so the two hats are 1 and 2. Both references are taken before the
  // destroy because indices may shift afterwards.
  ItemUsing& first = Row(1);
  ItemUsing& second = Row(2);
  engine::Destroy(first.Owner());
  cabin->UISelect("Hat03");
  EXPECT_EQ(cabin->CurrentItem(), &second);
  EXPECT_TRUE(Framed(second));

  cabin->ClearItemUI();
  Frames(1);
  // Selecting the second hat logged an event, which must not count against the check below.
  heard.clear();
  cabin->UISelect("Scarf01");
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(cabin->CurrentItem(), nullptr);
  EXPECT_TRUE(cabin->itemContent->Children().empty());
}

TEST_F(WornList, OpeningTheListDropsTheSelectionUnlessTheColourPanelIsUp) {
  Add(ItemType::Hat, "03");
  cabin->UISelect("Hat03");
  // The cabin sits on the panel object itself, so switching that object off and on is what opening
  // the list again amounts to.
  engine::SceneObject& panel = cabin->Owner();
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_EQ(cabin->CurrentItem(), &Row(0)) << "still editing it";
  EXPECT_TRUE(Framed(Row(0)));
  // A duration of 0 hides the colour panel within the call, so it is already down when the list
  // opens again.
  ui->HideUI(UIType::ItemColorPanel, 0);
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_EQ(cabin->CurrentItem(), nullptr);
  EXPECT_FALSE(Framed(Row(0)));
}

}  // namespace
