/*
 * Raises item events from one shared record: a trigger stores its arguments, then Raise sets the
 * kind and copies the record out. Several triggers write the same fields, such as itemType and
 * itemId in equip, unequip and edit selection, so a listener has to choose by EventType which
 * fields to read.
 */
#include "events/item_event.h"

#include "events/shared_record.h"

namespace {
void Raise(ItemEventType kind) { RaiseShared<ItemEvent>(kind); }
}  // namespace

ItemEvent& ItemEvent::Shared() { return SharedInstance<ItemEvent>(); }

void ItemEvent::EquipItem(std::shared_ptr<const engine::Sprite> icon, ItemType type, std::string id,
                          bool playerAct, glm::vec4 color, int colorIndex) {
  ItemEvent& e = Shared();
  e.itemIcon = std::move(icon);
  e.itemType = type;
  e.itemId = std::move(id);
  e.playerAct = playerAct;
  e.color = color;
  e.colorIndex = colorIndex;
  Raise(ItemEventType::EquipItem);
}

void ItemEvent::UnequipItem(ItemType type, std::string id) {
  // The icon, playerAct and colour of the last EquipItem stay in the record and travel with this
  // copy.
  ItemEvent& e = Shared();
  e.itemType = type;
  e.itemId = std::move(id);
  Raise(ItemEventType::UnequipItem);
}

void ItemEvent::UseService(engine::Ref<CustomizeItem> station) {
  Shared().customizeItem = station;
  Raise(ItemEventType::UseService);
}

// The copy still holds the station of the last UseService, since customizeItem is not reset here.
void ItemEvent::EndService() { Raise(ItemEventType::EndService); }

void ItemEvent::SelectItemEdit(engine::Ref<BaseItem> item) {
  Shared().currentEditItem = item;
  Raise(ItemEventType::SelectItemEdit);
}

void ItemEvent::SelectItemEdit(ItemType type, std::string id) {
  ItemEvent& e = Shared();
  // Without the reset, the copy would pair the new id and type with an item left by the other
  // overload.
  e.currentEditItem.Reset();
  e.itemId = std::move(id);
  e.itemType = type;
  Raise(ItemEventType::SelectItemEdit);
}

void ItemEvent::EditItemColor(glm::vec4 color, int colorIndex, bool skinColor) {
  ItemEvent& e = Shared();
  e.color = color;
  e.colorIndex = colorIndex;
  e.isSkin = skinColor;
  Raise(ItemEventType::EditItemColor);
}

void ItemEvent::EditDecal(std::shared_ptr<const engine::Texture> decal, bool useDecal) {
  ItemEvent& e = Shared();
  e.texDecal = std::move(decal);
  e.useDecal = useDecal;
  Raise(ItemEventType::EditDecal);
}

void ItemEvent::UnequipUpdateUI(std::string name) {
  Shared().itemName = std::move(name);
  Raise(ItemEventType::UnequipUpdateUI);
}

void ItemEvent::UnlockItem(std::string name) {
  Shared().itemName = std::move(name);
  Raise(ItemEventType::UnlockItem);
}
