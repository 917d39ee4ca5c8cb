// The unlock notice: an item bought anywhere unlocks its displays, so that a second display of
// the same item does not ask for its price again.
#include "salon/map/map_navigator.h"

#include "salon/booths/clothing_display_item.h"

namespace {
constexpr std::size_t kIdLength = 2;  // an item name is its kind's value name and a two-character id
}

void MapNavigator::OnBusEvent(const ItemEvent& e) {
  if (e.EventType != ItemEventType::UnlockItem || e.itemName.size() <= kIdLength) return;
  // The name has no separator ("Hair30"): the kind is all but the id, matched exactly, and the
  // displays are matched on kind and id rather than on a rebuilt name.
  const std::string_view name = e.itemName;
  const auto kind = ItemTypeNamed(name.substr(0, name.size() - kIdLength));
  if (!kind) return;
  const std::string id(name.substr(name.size() - kIdLength));
  for (const auto& entry : clothingDisplayItem.dicts) {
    if (!entry || entry->Key != *kind) continue;
    for (const auto& ref : entry->Value)
      if (ClothingDisplayItem* item = ref.TryGet(); item && item->iType() == *kind && item->iId() == id) item->Unlock();
  }
}
