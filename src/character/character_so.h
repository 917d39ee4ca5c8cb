#pragma once
// CharacterSO: the character data table: bot display names and outfit plans, rank titles by
// star total, character titles, and the emotion and hair ids the bots draw from.

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "character/item_types.h"
#include "engine/core/object.h"
#include "foundation/containers/dictionary_lite.h"

class CharacterSO : public engine::Object {
 public:
  struct RankTitle {
    std::string title;
    glm::vec4 color{1};
    static auto Fields() { return std::tuple{JSON_FIELD(RankTitle, title), JSON_FIELD(RankTitle, color)}; }
  };
  struct CharacterTitle {
    std::string title;
    std::string eff;  // the name of its effect
    static auto Fields() { return std::tuple{JSON_FIELD(CharacterTitle, title), JSON_FIELD(CharacterTitle, eff)}; }
  };

  std::vector<std::string> fakeName;
  std::vector<DictionaryLite<ItemType, int>> botForm;
  DictionaryLite<int, RankTitle> rankTitle;  // ascending thresholds
  DictionaryLite<int, CharacterTitle> charTitle;
  std::vector<int> emoIds;
  std::vector<int> hairIds;

  // Editor-time loaders of the lists from their source texts (one entry a CR LF line).
  void LoadFakeName();
  void LoadEmoId();
  void LoadHairId();

  std::string fakeNameDraft1;
  std::string emoIdDraft2 = "1\r\n2\r\n3\r\n4\r\n5\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15";
  std::string hairIdDraft1 = "1\r\n2\r\n3\r\n4\r\n5\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n20\r\n22\r\n24\r\n26";

  static auto Fields() {
    return std::tuple{JSON_FIELD(CharacterSO, fakeName), JSON_FIELD(CharacterSO, botForm),
                      JSON_FIELD(CharacterSO, rankTitle), JSON_FIELD(CharacterSO, charTitle),
                      JSON_FIELD(CharacterSO, fakeNameDraft1), JSON_FIELD(CharacterSO, emoIds),
                      JSON_FIELD(CharacterSO, emoIdDraft2), JSON_FIELD(CharacterSO, hairIds),
                      JSON_FIELD(CharacterSO, hairIdDraft1)};
  }
};
