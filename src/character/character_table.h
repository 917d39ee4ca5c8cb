#pragma once
// What every character is given by the scene (content/tables/CharacterTable.json): the most items
// of one kind worn at once, the kinds whose items change the idle (and the idle variant each sets),
// and for a kind the kinds taken off entirely before an item of it goes on.

#include <vector>

#include "character/item_types.h"
#include "engine/core/object.h"
#include "foundation/containers/dictionary_lite.h"

class Character;

class CharacterTable : public engine::Object {
 public:
  int maxItem = 3;
  DictionaryLite<ItemType, int> idleAnimTree;
  DictionaryLite<ItemType, std::vector<ItemType>> contradictionItems;

  static auto Fields() {
    return std::tuple{JSON_FIELD(CharacterTable, maxItem), JSON_FIELD(CharacterTable, idleAnimTree),
                      JSON_FIELD(CharacterTable, contradictionItems)};
  }

  void ApplyTo(Character& character) const;
};
