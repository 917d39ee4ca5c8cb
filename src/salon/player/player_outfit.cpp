// What the round asks the player about its outfit and body, and the effects it plays for them.
#include "character/items/base_item.h"
#include "character/shadow.h"
#include "engine/animation/skeletal/animator.h"
#include "engine/animation/tween_values.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "salon/player/player.h"
#include "salon/player/player_feet.h"

namespace {
constexpr int kPerfectScore = 5;
constexpr int kFinalBodyPath = 5;
constexpr int kEffectBurst = 24;
constexpr float kShadowDelaySeconds = 0.1f;
}  // namespace

void Player::ModifyFX(int pathID) {
  if (engine::Animator* anim = Anim()) {
    anim->SetFloat("fPath", static_cast<float>(pathID));
    anim->Play("ModifyPathTree");
  }
}

void Player::FinalCustomBodyFX() { ModifyFX(kFinalBodyPath); }

void Player::EquipItemEffect(ItemType type) {
  GenderReferences* rig = CurrentGenderReferences();
  if (!rig) return;
  if (engine::ParticleSystem* effect = rig->ParticleSystems().GetValueByKey(type).TryGet()) effect->Burst(kEffectBurst);
}

bool Player::AllItemPerfect() const {
  for (const auto& e : currentItemEquip.dicts) {
    if (!e || e->Value.empty()) continue;
    const BaseItem* first = e->Value.front().TryGet();
    if (!first || first->GetScore() != kPerfectScore) return false;
  }
  return true;
}

bool Player::Wears(ItemType type) const {
  const auto* worn = Worn(type);
  return worn && !worn->empty();
}

ItemType Player::GetMainItemType() const {
  if (Wears(ItemType::Dress)) return ItemType::Dress;
  if (Wears(ItemType::FullOutfit)) return ItemType::FullOutfit;
  for (ItemType t : {ItemType::Shirt, ItemType::Skirt, ItemType::Pant, ItemType::Shoes})
    if (Wears(t)) return ItemType::Shirt;
  return ItemType::Skin;
}

int Player::CountItemEquip() const {
  int kinds = 0;
  for (const auto& e : currentItemEquip.dicts)
    if (e && !e->Value.empty()) ++kinds;
  return kinds;
}

void Player::OnEquipPresent(const ModifyPathInfo& info, bool newInfo, bool confirm) {
  if (newInfo) _currentModifyInfo = info;
  if (!_shadow.TryGet())
    if (Shadow* found = Owner().GetComponentInChildren<Shadow>(true)) _shadow = *found;
  // The feet go straight onto the floor with the new legs, rather than the body falling or being
  // pushed up to it at the next steps.
  if (PlayerFeet* feet = Owner().GetComponent<PlayerFeet>()) feet->Fit();
  engine::DelayedCall(*this, kShadowDelaySeconds, [this, confirm] {
    if (Shadow* shadow = _shadow.TryGet()) shadow->ChangeShadowPos(confirm);
  }).SetRealTime();
}
