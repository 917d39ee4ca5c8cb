/*
 * Assigns the table's three item settings to a character, replacing its previous values.
 */
#include "character/character_table.h"

#include "character/character.h"

void CharacterTable::ApplyTo(Character& character) const {
  character.maxItem = maxItem;
  character.idleAnimTree = idleAnimTree;
  character.contradictionItems = contradictionItems;
}
