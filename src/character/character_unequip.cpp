// Taking items off: every instance that leaves the character is destroyed and announced.
#include <algorithm>

#include "character/character.h"
#include "character/items/base_item.h"
#include "engine/animation/skeletal/animator.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "events/item_event.h"

// Takes one instance out of the held list, announces it and destroys its object. An index past the
// end or a kind with no list does nothing. The separate worn list is not touched here, so callers
// update it themselves.
void Character::DestroyHeld(ItemType itemType, std::size_t index, const std::string& announced) {
  std::vector<ItemModel>* held = Held(itemType);
  if (!held || index >= held->size()) return;
  const ItemModel model = (*held)[index];
  // Must come before the erase: callers may pass the held entry's own name by reference, and
  // erasing would invalidate it.
  ItemEvent::UnequipUpdateUI(announced);
  held->erase(held->begin() + static_cast<std::ptrdiff_t>(index));
  // The item may already be gone; its entry has still been removed and announced.
  if (BaseItem* item = model.item.TryGet()) engine::Destroy(item->Owner());
}

void Character::UnequipContradictionItem(ItemType itemType) {
  // Only the first entry for the kind counts. A kind without an entry takes nothing off.
  for (const auto& e : contradictionItems.dicts)
    if (e && e->Key == itemType) {
      for (ItemType t : e->Value) UnequipAllType(t);
      return;
    }
}

// Takes off at most one item, the first held one whose name contains itemName. Emotions are not
// held as instances, so they go through RemoveEmotion instead.
void Character::UnequipItem(ItemType itemType, const std::string& itemName) {
  if (itemType == ItemType::Emotion) {
    RemoveEmotion(false);
    return;
  }
  // Comes before the held lookup, so a load in progress is cancelled even when the kind has no
  // held list.
  CancelLoads(itemType, &itemName);
  std::vector<ItemModel>* held = Held(itemType);
  if (!held) return;
  for (std::size_t i = 0; i < held->size(); ++i) {
    if ((*held)[i].name.find(itemName) == std::string::npos) continue;
    // A copy is needed because DestroyHeld erases the entry it came from, and the reference is
    // used to find the same item in the worn list.
    const engine::Ref<BaseItem> item = (*held)[i].item;
    if (auto* worn = Worn(itemType)) std::erase(*worn, item);
    const BaseItem* live = item.TryGet();
    // The live item's own name is announced; the stored name stands in when the item no longer
    // exists.
    DestroyHeld(itemType, i, live ? live->itemName() : (*held)[i].name);
    if (engine::Animator* anim = Anim()) {
      if (idleAnimTree.Contains(itemType)) anim->SetFloat("fIdle", 0);
      if (itemType == ItemType::Dress) anim->SetFloat("fStep", 1);
    }
    BodyMeshCheck();
    return;
  }
}

void Character::UnequipAllType(ItemType itemType) {
  CancelLoads(itemType);  // a load on its way is overtaken even when nothing is worn yet
  if (currentItemEquip.dicts.empty()) return;
  // Walks from the back so that each erase leaves the indexes still to be visited unchanged.
  if (std::vector<ItemModel>* held = Held(itemType))
    for (std::size_t i = held->size(); i-- > 0;) DestroyHeld(itemType, i, (*held)[i].name);
  if (auto* worn = Worn(itemType)) worn->clear();
  if (engine::Animator* anim = Anim(); anim && itemType == ItemType::Dress) anim->SetFloat("fStep", 1);
  BodyMeshCheck();
}

void Character::UnequipAll() {
  UneqipAllExcept({});
}

void Character::UneqipAllExcept(const std::vector<ItemType>& typeList) {
  auto kept = [&](ItemType t) { return std::find(typeList.begin(), typeList.end(), t) != typeList.end(); };
  for (const auto& e : currentItemEquip.dicts) {
    if (!e || kept(e->Key)) continue;
    // Cancels loads for kinds that have an entry; the pending_ loop below also reaches kinds that
    // have none yet.
    CancelLoads(e->Key);
    if (std::vector<ItemModel>* held = Held(e->Key))
      for (std::size_t i = held->size(); i-- > 0;) DestroyHeld(e->Key, i, (*held)[i].name);
  }
  for (auto& p : pending_)
    if (!kept(p->itemType)) p->cancelled = true;
  // Entries are dropped only after the loop above, which is still iterating over this container
  // while it destroys their items.
  std::erase_if(currentItemEquip.dicts, [&](const auto& e) { return !e || !kept(e->Key); });
  std::erase_if(itemEquipCount.dicts, [&](const auto& e) { return !e || !kept(e->Key); });
  if (!kept(ItemType::Emotion)) RemoveEmotion(true);
  if (engine::Animator* anim = Anim()) {
    anim->SetFloat("fIdle", 0);
    anim->SetFloat("fStep", 1);
  }
  BodyMeshCheck();
}

// Clears the face's materials and, only if there were some, the emotion score. The "emo"
// announcement depends on the flag alone, so it goes out even when no emotion was showing.
void Character::RemoveEmotion(bool announce) {
  engine::MeshRenderer* face = EmotionMesh();
  if (face && !face->materials.empty()) {
    face->materials.clear();
    emoScore_ = 0;
  }
  if (announce) ItemEvent::UnequipUpdateUI("emo");
}
