/*
 * Answers item queries from the catalogue and from the current theme's lists of perfect items. A
 * RandomTheme event stores the theme name and refills those lists inside itemSlots; the
 * perfect-item pick, the slot lookup and the slot count then read them. Scores instead find the
 * theme's group again at each call, and prices, icons and decals do not depend on the theme. Each
 * catalogue query resolves its reference anew and copes with it being empty.
 */
#include "character/item_infor_manager.h"

#include "character/decal_list_loader.h"
#include "character/item_event_rs.h"
#include "character/quick_action.h"
#include "character/user_data_service.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/events/event_bus.h"

bool ItemInforManager::LoadContent(engine::AssetStore& store) {
  ItemInforSO* catalogue = store.LoadData<ItemInforSO>("ItemInforSO");
  const ItemInforManagerTable* table = store.LoadData<ItemInforManagerTable>("ItemInforManager");
  if (!catalogue || !table) return false;
  itemScoreData = catalogue;
  SetData(*table);
  return true;
}

void ItemInforManager::OnCreated() {
  // Braced initializers run left to right, so each token lands at the index OnDestroyed uses to
  // remove it. Reordering one list means reordering the other.
  hooks_ = {
      ItemEventRS::AddItemGetScore(
          [this](ItemType t, const std::string& id) { return GetScore(t, id); }),
      ItemEventRS::AddItemDecal([this](const std::string& name) { return ItemDecal(name); }),
      ItemEventRS::AddItemPrice([this](const std::string& name) { return GetItemPrice(name); }),
      ItemEventRS::AddPefectItem([this] { return GetPefectItemName(); }),
      ItemEventRS::AddItemIcon(
          [this](ItemType t, const std::string& id) { return GetIcon(t, id); }),
  };
  engine::Bus::Listen<GamePlayEvent>(this);
}

// The registered functions capture this object, so they must be removed before it goes away.
void ItemInforManager::OnDestroyed() {
  ItemEventRS::RemoveItemGetScore(hooks_[0]);
  ItemEventRS::RemoveItemDecal(hooks_[1]);
  ItemEventRS::RemoveItemPrice(hooks_[2]);
  ItemEventRS::RemovePefectItem(hooks_[3]);
  ItemEventRS::RemoveItemIcon(hooks_[4]);
  engine::Bus::Unlisten<GamePlayEvent>(this);
}

engine::Routine ItemInforManager::OnFirstFrame() {
  slots.clear();
  // Keeps the table's order, which is the order GetItemSlot searches in.
  for (const auto& e : itemSlots.dicts)
    if (e) slots.push_back(e->Key);
  itemsToUse = kItemsToUse;
  co_return;
}

void ItemInforManager::OnBusEvent(const GamePlayEvent& e) {
  if (e.EventType == GamePlayEventType::RandomTheme) DrawTheme(e.themeName);
}

std::optional<std::string> ItemInforManager::ThemeGroup() const {
  for (const auto& e : themeGroup.dicts)
    if (e)
      for (const std::string& theme : e->Value)
        if (theme == themeName) return e->Key;
  return std::nullopt;
}

int ItemInforManager::GetScore(ItemType itemType, const std::string& itemId) const {
  const ItemInforSO* catalogue = itemScoreData.TryGet();
  const ItemInforSO::ItemInfor* entry = catalogue ? catalogue->Find(itemType, itemId) : nullptr;
  // An item missing from the catalogue is logged, while a theme without a group quietly scores 0
  // below.
  if (!entry) {
    engine::log::Warn("ItemInforManager - null:{}{}", ItemTypeName(itemType), itemId);
    return 0;
  }
  const auto group = ThemeGroup();
  return group ? entry->score.GetValueByKey(*group) : 0;
}

// The result says whether the item has decals, not whether a panel showed them: with no suitable
// panel it is still true.
bool ItemInforManager::ItemDecal(const std::string& itemName) const {
  const ItemInforSO* catalogue = itemScoreData.TryGet();
  if (!catalogue) return false;
  const std::vector<ItemInforSO::DecalInfor> decals = catalogue->decals.GetValueByKey(itemName);
  if (decals.empty()) return false;
  if (auto* panel = dynamic_cast<DecalListLoader*>(decalSystem.TryGet()))
    panel->LoadListDecal(decals);
  return true;
}

int ItemInforManager::GetItemPrice(const std::string& itemName) const {
  const ItemInforSO* catalogue = itemScoreData.TryGet();
  if (!catalogue) return 0;
  // The name alone supplies both parts of the lookup, the kind and the id.
  const ItemInforSO::ItemInfor* entry = catalogue->Find(
      QuickAction::ConvertItemNameToItemType(itemName), ItemInforSO::IdOf(itemName));
  if (!entry) return 0;
  // A listed price of 0 becomes 500, while an item not in the catalogue has already answered 0.
  return entry->price == 0 ? kDefaultPrice : entry->price;
}

// Pools the perfect items of all slots and picks one item, not one slot: slots with 3 and 1 items
// form a pool of 4, three of them from the first slot.
std::string ItemInforManager::GetPefectItemName() const {
  std::vector<const ItemSlotInfor*> all;
  for (const auto& e : itemSlots.dicts)
    if (e)
      for (const ItemSlotInfor& item : e->Value) all.push_back(&item);
  // Keeps the pick from being made over an empty pool.
  if (all.empty()) return {};
  const int pick = engine::Random::Shared().Range(0, static_cast<int>(all.size()));
  return ItemInforSO::EntryItemName(all[static_cast<std::size_t>(pick)]->itemName);
}

std::shared_ptr<const engine::Sprite> ItemInforManager::GetIcon(ItemType itemType,
                                                                const std::string& itemId) const {
  const ItemInforSO* catalogue = itemScoreData.TryGet();
  return catalogue ? catalogue->GetIcon(itemType, itemId) : nullptr;
}

void ItemInforManager::DrawTheme(const std::string& name) {
  // Must be set first, because ThemeGroup reads it rather than taking the name as an argument.
  themeName = name;
  const auto group = ThemeGroup();
  const ItemInforSO* catalogue = itemScoreData.TryGet();
  for (const auto& e : itemSlots.dicts) {
    if (!e) continue;
    // Cleared before the checks, so a theme with no group or a missing catalogue leaves no items
    // from the previous draw.
    e->Value.clear();
    if (!group || !catalogue || !e->Key) continue;
    // A slot with several kinds gathers the items of all of them, kind by kind, in catalogue
    // order.
    for (ItemType kind : e->Key->itemTypes)
      for (const ItemInforSO::ItemInfor& entry : catalogue->CLI(kind))
        if (entry.score.GetValueByKey(*group) == kPerfectScore)
          e->Value.emplace_back(kind, entry.itemName, ItemInforSO::IdOf(entry.itemName));
  }
  if (UserDataService::HasCompletedBasicThemes()) return;
  // Reset before the search, so a group without a basic-theme set leaves CurrentBasicSet null.
  itemInBasicTheme_.reset();
  if (!group) return;
  for (const auto& e : itemInBasicTheme.dicts)
    if (e && e->Key == *group) {
      itemInBasicTheme_ = e->Value;
      return;
    }
}

ItemSlotRef ItemInforManager::GetItemSlot(ItemType itemType) const {
  for (const ItemSlotRef& slot : slots)
    if (slot && slot->Holds(itemType)) return slot;
  return nullptr;
}

const std::vector<ItemSlotInfor>* ItemInforManager::GetItemSlotInfor(
    const ItemSlotRef& slot) const {
  // Slots are compared by content, so a different slot object with the same kinds matches, and a
  // null slot ends in the warning. The returned pointer leads into itemSlots, so the next
  // DrawTheme changes what it shows.
  for (const auto& e : itemSlots.dicts)
    if (e && slot && slot->EqualsContent(e->Key.get())) return &e->Value;
  engine::log::Warn("ItemInforManager - itemName null");
  return nullptr;
}

int ItemInforManager::ItemCount(ItemType mainItemType) const {
  int filled = 0;
  for (const auto& e : itemSlots.dicts)
    if (e && !e->Value.empty()) ++filled;
  // With 10 filled slots this gives 3 for Dress, 5 for FullOutfit and 7 for other kinds. The
  // result is not clamped: 4 filled slots give -3 for Dress.
  switch (mainItemType) {
    case ItemType::Dress:
      return filled - 7;
    case ItemType::FullOutfit:
      return filled - 5;
    default:
      return filled - 3;
  }
}
