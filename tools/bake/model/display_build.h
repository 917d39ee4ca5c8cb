#pragma once
// Display copies of items: what stands on the salon's booths, seen from across the room. An item
// is made on the Female rig at a coarse budget, unskinned, and merged with the form that holds it
// (the rig's body cut to the part the item needs, glossy pastel, on a pole and a round base at the
// floor) into one mesh of one submesh, its colours per vertex: one draw a display. Patterns are
// dropped; each piece keeps its colour. Nodes: NAME (root; extras.display {kind, id, name, form,
// triangles}), Mesh. Positions are the rig's: the base at y = 0, the form where the body has it.
// Any thread.

#include <string>

#include "model/rig_build.h"

namespace bake::model {

// Where the form is cut from the body (heights of the Female rig) and how many triangles each
// part may have.
struct DisplayForm {
  const char* name;
  float from, to;     // body triangles with every corner in this height band
  bool arms;          // keep the arms below the shoulders
  int itemBudget, formBudget;
};
// The form of an item kind (its folder name: "Shirt", "Earing"); null for kinds that are not on
// display (Hair, Beard: the stations serve them).
const DisplayForm* FormOfKind(const std::string& kind);

// The display copy's key for an item made on the Female rig ("models/items/Female/Dress/Dress03"
// -> "models/display/Dress/Dress03"); empty when the item is not on display.
std::string DisplayKeyOf(const std::string& femaleItemKey);
// The item path a display key is made from ("models/display/Dress/Dress03" ->
// "models/items/Female/Dress/Dress03.model"); empty for any other key.
std::string ItemPathOfDisplay(const std::string& displayKey);

// `path` is the item's path as made on the Female rig (models/items/Female/KIND/NAME.model).
std::string BakeDisplay(const BuiltBody& rig, const std::string& text, const std::string& path, const std::string& file,
                        std::string& detail);

}  // namespace bake::model
