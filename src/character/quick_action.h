#pragma once
// QuickAction: small helpers over item names. An item name is the kind's value name followed by
// a two-character id (Hair30, Emotion04).

#include <string>
#include <string_view>

#include "character/item_types.h"

class QuickAction {
 public:
  // The kind of an item name: its last two characters dropped, the first kind in value order
  // whose value name contains the rest, ignoring case. Glasses when none does, and for a name of
  // two characters or fewer (the empty rest is in every name). So Bow05 is Bow, not Bigbow.
  static ItemType ConvertItemNameToItemType(std::string_view itemName);
};
