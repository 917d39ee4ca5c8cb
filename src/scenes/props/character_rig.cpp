/*
 * Assembles a contestant: the Character component, its leg offset and body score, then one doll
 * for each gender. The body paths and the offset are made once, before the loop, so that all the
 * dolls share them. Each doll is entered in the character's gender references and left inactive.
 */
#include "scenes/props/character_rig.h"

#include "body/modify/gender_modify_path_references.h"
#include "body/modify/modify_offset.h"
#include "body/score/modify_score.h"
#include "character/character.h"
#include "character/character_table.h"
#include "engine/animation/skeletal/graph/clip_overrides.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "scenes/props/doll_references.h"

namespace scenes {

Character& BuildCharacter(engine::SceneObject& parent, std::string name, bool isPlayer, const CharacterParts& parts,
                          const AddCharacter& add) {
  engine::SceneObject& object = engine::CreateObject(std::move(name), &parent);
  Character& character = add ? add(object) : object.AddComponent<Character>();
  character.isPlayer = isPlayer;
  character.charName = object.Name();
  if (parts.table) parts.table->ApplyTo(character);
  auto& offset = object.AddComponent<ModifyOffset>();
  auto& score = object.AddComponent<ModifyScore>();
  if (parts.request) score.SetModifyRequest(*parts.request);
  character._modifyOffset = offset;
  character._modifyScore = score;
  // A copy, because parts is const and the loop sets the model and overrides anew for each gender.
  DollParts doll = parts.doll;
  const std::vector<BodyPath> paths = CreateBodyPaths(object, parts.doll.bodyParts);
  BindLegPaths(offset, paths);
  // The paths are local to this function, so this pointer serves only the BuildDoll calls below.
  doll.sharedPaths = &paths;
  doll.sharedOffset = &offset;
  for (GenderType gender : {GenderType::Male, GenderType::Female, GenderType::WeirdFemale}) {
    const auto model = parts.models.find(gender);
    // A gender with no model, or a null one, is skipped, so a character may hold fewer than three
    // dolls.
    if (model == parts.models.end() || !model->second) continue;
    doll.model = model->second;
    // Each doll gets a set of its own made from the template, rather than sharing one.
    if (parts.doll.overrides) doll.overrides = engine::ClipOverrides::MakeFrom(*parts.doll.overrides);
    const char* rigName = gender == GenderType::Male ? "Male" : gender == GenderType::Female ? "Female" : "WeirdFemale";
    DollRig rig = BuildDoll(object, rigName, gender, doll);
    rig.object->GetTransform().SetLocalEulerAngles(kRigRestEuler);
    GenderReferences& refs = AddGenderReferences(rig, *model->second);
    character._genderReferences.Add(gender, refs);
    rig.object->SetActive(false);
  }
  return character;
}

}  // namespace scenes
