#pragma once
// A contestant as the game runs it: a Character holding one doll per gender (Male, Female,
// WeirdFemale; all inactive until the first gender switch), each turned to face the character's
// forward (+z) and carrying its GenderReferences, the
// character's shared body paths and leg offset, and its body score. Main thread; build it inside
// a scene's build so that the creation hooks run once it is whole.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "scenes/props/doll_rig.h"

class Character;
class CharacterTable;
class ModifyRequest;

namespace scenes {

struct CharacterParts {
  DollParts doll;  // the model is taken from `models` per gender
  std::map<GenderType, std::shared_ptr<const engine::Model>> models;
  ModifyRequest* request = nullptr;  // the round's body request, read by the body score
  const CharacterTable* table = nullptr;  // the dressing rules (maxItem, idles, contradictions)
};

// `add` puts the Character (or the Player or Bot) on the new object; a plain Character by default.
using AddCharacter = std::function<Character&(engine::SceneObject&)>;
Character& BuildCharacter(engine::SceneObject& parent, std::string name, bool isPlayer, const CharacterParts& parts,
                          const AddCharacter& add = {});

}  // namespace scenes
