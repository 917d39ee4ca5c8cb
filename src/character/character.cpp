// A character's rigs: the first frame, the gender switch and what moves with it.
#include "character/character.h"

#include <algorithm>

#include "body/modify/modify_offset.h"
#include "body/score/modify_score.h"
#include "character/cam_follow.h"
#include "character/item_event_rs.h"
#include "character/items/base_item.h"
#include "engine/animation/skeletal/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "events/item_event.h"

namespace {
std::string_view GenderName(GenderType g) {
  switch (g) {
    case GenderType::Male: return "Male";
    case GenderType::Female: return "Female";
    case GenderType::WeirdFemale: return "WeirdFemale";
    default: return "None";
  }
}
}  // namespace

// Looked up through the current rig on each call, so the result changes with the gender and is
// null while no rig is current. Fetch it again after a switch instead of keeping the pointer.
engine::Animator* Character::Anim() const {
  const GenderReferences* rig = CurrentGenderReferences();
  return rig ? rig->Anim() : nullptr;
}
engine::MeshRenderer* Character::EmotionMesh() const {
  const GenderReferences* rig = CurrentGenderReferences();
  return rig ? rig->EmotionMesh() : nullptr;
}
// The head position is the object that hair is attached to on the current rig.
engine::SceneObject* Character::headPos() const {
  const GenderReferences* rig = CurrentGenderReferences();
  return rig ? rig->ItemParent().GetValueByKey(ItemType::Hair).TryGet() : nullptr;
}
ModifyScore* Character::GetModifyScore() const { return _modifyScore.TryGet(); }
ModifyOffset* Character::GetModifyOffset() const { return _modifyOffset.TryGet(); }

void Character::OnCreated() {}

void Character::OnDestroyed() {
  // The entries are only marked, not removed.
  for (auto& p : pending_) p->cancelled = true;
}

engine::Routine Character::OnFirstFrame() {
  if (auto* camera = engine::Engine::Get().GetWorld().FindFirst<engine::Camera>()) cam = camera->Owner();
  // The bones of all three rigs are prepared before the first SwitchGender, which already puts
  // items on a rig.
  for (GenderType g : {GenderType::Male, GenderType::Female, GenderType::WeirdFemale})
    if (GenderReferences* rig = _genderReferences.GetValueByKey(g).TryGet()) rig->InitBones();
  // Only the player gets a gender here; any other character needs a SwitchGender call from
  // elsewhere.
  if (isPlayer) {
    SwitchGender(GenderType::Female);
    // Has to follow the switch, because Anim() is null until a rig is current. The value is 0 or
    // 1, as the upper bound is left out.
    if (engine::Animator* anim = Anim()) anim->SetFloat("fRandomWalk", static_cast<float>(engine::Random::Shared().Range(0, 2)));
  }
  co_return;
}

void Character::OnLateFrame() {
  engine::SceneObject* tag = canvas.TryGet();
  engine::SceneObject* camera = cam.TryGet();
  // Copies the camera's rotation instead of aiming at its position, which keeps the tag parallel
  // to the picture plane wherever it stands.
  if (tag && camera) tag->GetTransform().SetRotation(camera->GetTransform().Rotation());
}

void Character::SwitchGender(GenderType genderType) {
  // Asking for the current gender again costs nothing: no load is cancelled and no item is put on
  // anew.
  if (genderType == _currentGender) return;
  for (const auto& e : _genderReferences.dicts)
    if (GenderReferences* rig = e ? e->Value.TryGet() : nullptr) rig->Owner().SetActive(false);
  GenderReferences* next = _genderReferences.GetValueByKey(genderType).TryGet();
  if (!next) {
    engine::log::Info("{0} GenderReferences of {1} is not found", "Character", GenderName(genderType));
    return;
  }
  for (auto& p : pending_) p->cancelled = true;  // loads for the old rig
  // Read before _currentGenderReferences is replaced below. The old face's materials are handed
  // over so that the expression survives the switch.
  GenderReferences* previous = CurrentGenderReferences();
  if (previous && previous->EmotionMesh() && next->EmotionMesh())
    next->EmotionMesh()->materials = previous->EmotionMesh()->materials;
  next->Owner().SetActive(true);
  // The new rig must be current before the steps below, which reach it through
  // CurrentGenderReferences.
  _currentGender = genderType;
  _currentGenderReferences = *next;
  if (auto* references = next->Owner().GetComponent<GenderModifyPathReferences>()) {
    // The paths are set up before the score caches the first one of each part; that binding throws
    // if a part has none.
    references->SetUpModifyPath();
    if (ModifyScore* score = GetModifyScore()) score->SetGenderModifyPathReferences(*references);
    if (ModifyOffset* offset = GetModifyOffset()) offset->GetInfo(*references);
  }
  SetSkinColor(_currentColor);
  RandomPoseList();
  BodyMeshCheck();
  ReEquipAll();
  ModifyHeadPos();
  if (isPlayer)
    if (engine::ParticleSystem* scarf = next->ParticleSystems().GetValueByKey(ItemType::Scarf).TryGet())
      scarf->emitting = true;
}

// Puts all worn items on again after a rig change. It first copies what is worn into a list and
// then works from that, because taking items off and on may change itemExists during the walk.
void Character::ReEquipAll() {
  struct Held {
    ItemType type;
    std::string id, name;
    glm::vec4 color;
    int colorIndex;
  };
  std::vector<Held> all;
  for (const auto& e : itemExists.dicts)
    if (e)
      for (const ItemModel& m : e->Value)
        if (const BaseItem* item = m.item.TryGet())
          all.push_back({e->Key, item->itemId(), m.name, item->GetLastColor(), item->GetLastColorIndex()});
  for (const Held& h : all) {
    if (isPlayer) {
      // The player's items go through the item event with their id and last colour, while other
      // characters are handled directly, by item name.
      ItemEvent::EquipItem(ItemEventRS::GetItemIcon(h.type, h.id), h.type, h.id, false, h.color, h.colorIndex);
    } else {
      const int score = ItemEventRS::ItemGetScore(h.type, h.id);
      UnequipItem(h.type, h.name);
      EquipItem(h.type, h.name, score, nullptr, true, glm::vec4(0), 0);
    }
  }
}

// Finds the camera's head target on the current rig: the first child of the first bone in the
// head's first path. Without a rig, its path references or a CamFollow, nothing moves.
void Character::ModifyHeadPos() {
  GenderReferences* rig = CurrentGenderReferences();
  auto* references = rig ? rig->Owner().GetComponent<GenderModifyPathReferences>() : nullptr;
  CamFollow* follow = _camFollow.TryGet();
  if (!references || !follow) return;
  for (const auto& e : references->ModifyPathTypes().dicts) {
    // Null entries, other parts and empty lists are skipped; the first filled head entry ends the
    // search, whether or not it leads to a target.
    if (!e || e->Key != ModifyPathType::Head || e->Value.empty()) continue;
    const ModifyPath* path = e->Value.front().TryGet();
    engine::SceneObject* bone = path && !path->objs.empty() ? path->objs.front().TryGet() : nullptr;
    engine::SceneObject* target = bone && !bone->Children().empty() ? bone->Children().front() : nullptr;
    if (!target) return;
    // The player's form also sets the camera group and distance; the other one moves just the two
    // points.
    if (isPlayer) follow->SetTarget(*target);
    else follow->SetHeadPos(*target);
    return;
  }
}

void Character::Tele(const glm::vec3& newPos) {
  Owner().GetTransform().SetPosition(newPos);
}

// The angles are relative to the parent, unlike the position in Tele, which isn't set as a local
// one.
void Character::Rotation(const glm::vec3& newAngle) {
  Owner().GetTransform().SetLocalEulerAngles(newAngle);
}

void Character::HandleAnimColliders(bool value) {
  // Switches the components themselves and leaves their objects active; references that no longer
  // resolve are skipped.
  for (const auto& ref : _animColliders)
    if (engine::Component* c = ref.TryGet()) c->SetEnabled(value);
}
