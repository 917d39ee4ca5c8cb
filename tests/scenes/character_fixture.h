#pragma once
// A character as the game builds it (the baked Female, Male and WeirdFemale rigs, its body paths
// and body score), dressed with small items made in code: each item key "models/items/RIG/KIND/
// NAME" loads a model whose root describes the item as the model baker does (kind, id, the body
// triangles it hides, flags), with one small rigid mesh, or the baked item where it says so. Loads run on the asset workers, so a test
// waits for them (Settle) as the game's frames would.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "character/character.h"
#include "events/item_event.h"
#include "support/engine_fixture.h"

struct TestItem {
  std::vector<int> triangles;
  bool hidesDefaultPant = false;
  bool baked = false;  // the item as the content baked it, instead of one made in code
};

class CharacterTest : public EngineTest {
 protected:
  void SetUp() override;

  // Steps frames until no load is running (and one more, for the completions).
  void Settle();
  Character& Make(bool isPlayer, const std::string& name = "Doll");
  void Equip(Character& c, ItemType kind, const std::string& name, int score = 5, glm::vec4 color = glm::vec4(0),
             int colorIndex = 0);
  // The body triangles the character shows now, as index triples.
  std::vector<std::array<std::uint32_t, 3>> ShownTriangles(Character& c) const;
  static std::array<std::uint32_t, 3> Triangle(const engine::Mesh& mesh, int t);

  std::map<std::string, TestItem> items;  // by item name ("Shirt05"), for every kind
  std::vector<ItemEvent> events;           // every ItemEvent raised
};
