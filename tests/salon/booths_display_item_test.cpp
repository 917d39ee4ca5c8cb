// Display items on the booths against a real profile: the star lock, the zone, the unlock ways
// and an unlock reaching every booth that shows the same item.
#include "character/game_manager.h"
#include "character/user_data.h"
#include "character/user_data_service.h"
#include "engine/events/event_bus.h"
#include "events/item_event.h"
#include "foundation/threading/main_thread_dispatcher.h"
#include "salon/booths/booth.h"
#include "salon/booths/clothing_display_item.h"
#include "salon/map/map_navigator.h"
#include "salon/ui/ui_manager.h"
#include "support/engine_fixture.h"

namespace {

// Stands in for whoever puts clothes on: it records each EquipItem event as type name plus id,
// such as "Dress07", so a test can see what was worn, in which order and how often.
struct Wearer : engine::Component {
  std::vector<std::string> worn;
  void OnCreated() override { engine::Bus::Listen<ItemEvent>(this); }
  void OnBusEvent(const ItemEvent& e) {
    if (e.EventType == ItemEventType::EquipItem)
      worn.push_back(std::string(ItemTypeName(e.itemType)) + e.itemId);
  }
};

// Plain pointers to objects that live in the engine's scene. The fixture keeps one set per item so
// that tests can ask which badge is showing.
struct Badges {
  engine::SceneObject *gold, *ads, *star, *button;
  engine::Text* starText;
};

class DisplayItems : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Drops the profile of an earlier test before a new one loads, so gold, stars and unlocked
    // items start from known values.
    UserData::SetInstance(nullptr);
    UserDataService::LoadUserData();  // 500 gold, no stars
    game = &engine::CreateObject("GameManager").AddComponent<GameManager>();
    game->offAds = true;  // a rewarded request pays out next frame
    game->SetEnabled(false);  // the profile and the switches, without the loading screen
    engine::CreateObject("Dispatcher").AddComponent<Kestal::Utilities::MainThreadDispatcher>();
    auto& ui = engine::CreateObject("UIManager").AddComponent<UIManager>();
    // Both toasts start hidden, so one found active later was shown by the code under test.
    for (NotifiType type : {NotifiType::NeedMoreStarsToUnlock, NotifiType::GetItemFormGiftBox}) {
      auto& toast = engine::CreateObject("toast");
      toast.SetActive(false);
      ui.notifications.Add(type, &toast);
      toasts[int(type)] = &toast;
    }
    map = &engine::CreateObject("Map").AddComponent<MapNavigator>();
    wearer = &engine::CreateObject("Wearer").AddComponent<Wearer>();
    Frames(1);  // the services take up their places (the profile loads) before a test changes it
  }

  // Builds an item as a booth would hold it, with its badges, its button and its place in the
  // map's list. The item settles its look in the frames that follow, so tests change the profile
  // or add an outline first and then call Frames.
  ClothingDisplayItem& Item(ItemType type, const char* id, UnlockBy by, int price, int stars = 0) {
    auto& o = engine::CreateObject(std::string(ItemTypeName(type)) + id);
    auto& item = o.AddComponent<ClothingDisplayItem>();
    item.itemType = type;
    item.itemId = id;
    item.unlockBy = by;
    item.price = price;
    item.starsRequired = stars;
    auto badge = [&](const char* name) {
      auto& b = engine::CreateObject(name);
      b.SetParent(&o);
      // Badges start switched off, so an active one was turned on by the item itself.
      b.SetActive(false);
      return &b;
    };
    Badges b{badge("gold"), badge("ads"), badge("star"), badge("button"), nullptr};
    b.starText = &b.star->AddComponent<engine::Text>();
    item.unlockBtn = b.gold;
    item.adsUnlockBtn = b.ads;
    item.starRequiredObj = b.star;
    item.starRequiredTxt = b.starText;
    item.onclickBtn = &b.button->AddComponent<engine::Button>();
    badges[&item] = b;
    // The list is a copy, so it has to be stored again after the new item is added. Two items of
    // one type, such as the two Dress07, end up in the same list, and that is how an unlock can
    // reach both.
    auto list = map->clothingDisplayItem.GetValueByKey(type);
    list.push_back(&item);
    map->clothingDisplayItem.SetValueByKey(type, list, true);
    return item;
  }
  // Throws for a type that SetUp made no toast for, so a mistaken query fails loudly and does not
  // read as "not shown".
  bool Toasted(NotifiType type) const { return toasts.at(int(type))->ActiveSelf(); }

  GameManager* game = nullptr;
  MapNavigator* map = nullptr;
  Wearer* wearer = nullptr;
  std::map<int, engine::SceneObject*> toasts;
  std::map<const ClothingDisplayItem*, Badges> badges;
};

TEST_F(DisplayItems, EachUnlockWayShowsItsBadgeAndFreeOrOwnedShowNone) {
  // Ownership is recorded as type name plus id, the same key that CheckUnlock takes. It is set
  // before the items' first frames so that Shirt05 comes up as owned.
  UserData::Instance().unlockedItems.push_back("Shirt05");
  auto& free = Item(ItemType::Shirt, "01", UnlockBy::Free, 0);
  auto& gold = Item(ItemType::Shirt, "02", UnlockBy::Gold, 300);
  auto& ads = Item(ItemType::Shirt, "03", UnlockBy::Ads, 0);
  auto& lucky = Item(ItemType::Scarf, "04", UnlockBy::LuckyBox, 0);
  auto& owned = Item(ItemType::Shirt, "05", UnlockBy::Gold, 300);
  Frames(2);
  struct Row {
    ClothingDisplayItem* item;
    bool unlocked, goldBadge, adBadge, button;
  };
  // The lucky-box row has neither a gold nor an ad badge but keeps its button, since a tap on it
  // must still be answered. An owned gold item looks just like a free one.
  for (const Row& r : {Row{&free, true, false, false, false}, Row{&gold, false, true, false, true},
                       Row{&ads, false, false, true, true}, Row{&lucky, false, false, false, true},
                       Row{&owned, true, false, false, false}}) {
    SCOPED_TRACE(r.item->itemName());
    const Badges& b = badges[r.item];
    EXPECT_EQ(r.item->Unlocked(), r.unlocked);
    EXPECT_EQ(b.gold->ActiveSelf(), r.goldBadge);
    EXPECT_EQ(b.ads->ActiveSelf(), r.adBadge);
    EXPECT_EQ(b.button->ActiveSelf(), r.button);
    EXPECT_FALSE(b.star->ActiveSelf());
  }
}

TEST_F(DisplayItems, StarLockShowsTheNumberRefusesTapsAndOpensWhenTheTotalIsReached) {
  // One star short of the 30 required. The item is otherwise free, so the star lock alone can
  // refuse the tap.
  UserData::Instance().star = 29;
  auto& item = Item(ItemType::FullOutfit, "02", UnlockBy::Free, 0, 30);
  auto& outline = engine::CreateObject("outline");
  item.newOutLine = &outline;
  outline.SetActive(false);
  Frames(2);
  const Badges& b = badges[&item];
  EXPECT_TRUE(b.star->ActiveSelf());
  EXPECT_EQ(b.starText->GetText(), "30");
  item.ShowOutLine();
  EXPECT_FALSE(outline.ActiveSelf()) << "no outline while the stars are short";
  item.OnClick();
  EXPECT_TRUE(Toasted(NotifiType::NeedMoreStarsToUnlock));
  EXPECT_TRUE(wearer->worn.empty());
  EXPECT_FALSE(item.Unlocked());

  // Brings the total to exactly 30, which shows that reaching the number is enough.
  UserDataService::AddStar(1);
  // Switching the object off and on makes the item look at the star total again; the test expects
  // the badge to be gone right after, without a frame in between.
  item.Owner().SetActive(false);
  item.Owner().SetActive(true);  // the booth comes into view again
  EXPECT_FALSE(b.star->ActiveSelf());
  EXPECT_TRUE(item.Unlocked());
  item.ShowOutLine();
  EXPECT_TRUE(outline.ActiveSelf());
  item.OnClick();
  EXPECT_EQ(wearer->worn, std::vector<std::string>{"FullOutfit02"});
}

TEST_F(DisplayItems, OutsideTheZoneATapDoesNothing) {
  auto& free = Item(ItemType::Shirt, "01", UnlockBy::Free, 0);
  auto& gold = Item(ItemType::Shirt, "02", UnlockBy::Gold, 300);
  Frames(2);
  // Taps count only between ShowOutLine and HideOutLine. The first two come before any outline and
  // the last one after it was hidden, so nothing is worn and the 500 gold stays whole.
  free.OnClick();
  gold.OnClick();
  free.ShowOutLine();
  free.HideOutLine();
  free.OnClick();
  EXPECT_TRUE(wearer->worn.empty());
  EXPECT_EQ(UserDataService::GetGold(), 500);
  EXPECT_FALSE(gold.Unlocked());
}

TEST_F(DisplayItems, AGoldItemBoughtHereIsUnlockedOnEveryBoothShowingIt) {
  auto& here = Item(ItemType::Dress, "07", UnlockBy::Gold, 300);
  auto& there = Item(ItemType::Dress, "07", UnlockBy::Gold, 300);
  auto& other = Item(ItemType::Dress, "08", UnlockBy::Gold, 300);
  Frames(2);
  here.ShowOutLine();
  here.OnClick();
  // 500 gold less the price of 300.
  EXPECT_EQ(UserDataService::GetGold(), 200);
  EXPECT_TRUE(UserDataService::CheckUnlock("Dress07"));
  EXPECT_EQ(wearer->worn, std::vector<std::string>{"Dress07"});
  // Only one of the two was tapped, yet both must be open, with badge and button gone. Dress08 has
  // the same type and price but another id, so it stays locked.
  for (ClothingDisplayItem* item : {&here, &there}) {
    EXPECT_TRUE(item->Unlocked());
    EXPECT_FALSE(badges[item].gold->ActiveSelf());
    EXPECT_FALSE(badges[item].button->ActiveSelf());
  }
  EXPECT_FALSE(other.Unlocked());
  EXPECT_TRUE(badges[&other].gold->ActiveSelf());

  here.OnClick();  // owned now: worn again, never paid twice
  EXPECT_EQ(UserDataService::GetGold(), 200);
  // Two entries because the second tap wears the dress again, while the gold stays at 200.
  EXPECT_EQ(wearer->worn.size(), 2u);
}

TEST_F(DisplayItems, TooLittleGoldLeavesTheItemLockedAndUnpaid) {
  // The price of 850 is above the 500 gold the profile starts with, so the purchase is refused as
  // a whole: no gold taken, nothing stored, nothing worn.
  auto& item = Item(ItemType::FullOutfit, "03", UnlockBy::Gold, 850);
  Frames(2);
  item.ShowOutLine();
  item.OnClick();
  EXPECT_EQ(UserDataService::GetGold(), 500);
  EXPECT_FALSE(item.Unlocked());
  EXPECT_FALSE(UserDataService::CheckUnlock("FullOutfit03"));
  EXPECT_TRUE(wearer->worn.empty());
  EXPECT_TRUE(badges[&item].gold->ActiveSelf());
}

TEST_F(DisplayItems, AnAdItemUnlocksAfterTheRewardWithoutGold) {
  auto& item = Item(ItemType::Wing, "01", UnlockBy::Ads, 0);
  Frames(2);
  item.ShowOutLine();
  item.OnClick();
  // Checked before any frame runs, because the reward is paid on a later frame even with ads
  // switched off.
  EXPECT_FALSE(item.Unlocked()) << "nothing before the reward";
  Frames(2);
  EXPECT_TRUE(item.Unlocked());
  EXPECT_TRUE(UserDataService::CheckUnlock("Wing01"));
  EXPECT_EQ(UserDataService::GetGold(), 500);
  EXPECT_EQ(wearer->worn, std::vector<std::string>{"Wing01"});
}

TEST_F(DisplayItems, LuckyBoxAndRewardLadderItemsNeverUnlockByATap) {
  auto& lucky = Item(ItemType::Scarf, "04", UnlockBy::LuckyBox, 0);
  auto& daily = Item(ItemType::Skirt, "06", UnlockBy::DailyReward, 0);
  Frames(2);
  for (ClothingDisplayItem* item : {&lucky, &daily}) {
    item->ShowOutLine();
    item->OnClick();
  }
  // Gives a reward or unlock that might arrive late the time to show itself before the checks that
  // nothing opened.
  Frames(3);
  EXPECT_TRUE(Toasted(NotifiType::GetItemFormGiftBox));
  EXPECT_FALSE(lucky.Unlocked());
  EXPECT_FALSE(daily.Unlocked());
  EXPECT_TRUE(wearer->worn.empty());
}

TEST_F(DisplayItems, TestModeOpensEveryLockAndOutline) {
  game->testMode = true;
  // Locked twice over: 30 stars against a profile with none, and a price of 470 that the 500 gold
  // could pay. The gold still being 500 at the end proves that test mode opened the item and did
  // not buy it.
  auto& item = Item(ItemType::Hat, "05", UnlockBy::Gold, 470, 30);
  auto& outline = engine::CreateObject("outline");
  outline.SetActive(false);
  item.newOutLine = &outline;
  Frames(2);
  EXPECT_TRUE(item.Unlocked());
  EXPECT_FALSE(badges[&item].star->ActiveSelf());
  item.ShowOutLine();
  EXPECT_TRUE(outline.ActiveSelf());
  item.OnClick();
  EXPECT_FALSE(Toasted(NotifiType::NeedMoreStarsToUnlock));
  EXPECT_EQ(wearer->worn, std::vector<std::string>{"Hat05"});
  EXPECT_EQ(UserDataService::GetGold(), 500);
}

TEST_F(DisplayItems, ABoothOutlinesAllItsItemsAndHidesItsMannequins) {
  auto& booth = engine::CreateObject("Booth").AddComponent<Booth>();
  auto& form = engine::CreateObject("form").AddComponent<Mannequin>();
  auto& a = Item(ItemType::Pant, "01", UnlockBy::Free, 0);
  auto& b = Item(ItemType::Pant, "02", UnlockBy::Free, 0);
  // Only the first item hangs under the mannequin, so hiding the mannequin takes it out of view
  // through its parent, while the booth's clothing list still holds both.
  a.Owner().SetParent(&form.Owner());
  form._items = {&a};
  booth.clothing = {&a, &b};
  booth.mannequins = {&form};
  Frames(2);
  booth.ShowOutLine();
  // CanClick follows the outline, so the booth's call must have reached both items, on a mannequin
  // or not.
  EXPECT_TRUE(a.CanClick() && b.CanClick());
  booth.HideMannequin();
  EXPECT_TRUE(booth.mannequinHide());
  EXPECT_FALSE(form.Owner().ActiveSelf());
  booth.ShowMannequin();
  EXPECT_FALSE(booth.mannequinHide());
  // Asks for the state in the hierarchy because the item's own switch was never touched: it is
  // visible again only if its parent is.
  EXPECT_TRUE(a.Owner().ActiveInHierarchy());
  booth.HideOutLine();
  EXPECT_FALSE(a.CanClick() || b.CanClick());
}

}  // namespace
