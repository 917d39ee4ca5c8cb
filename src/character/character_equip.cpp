// Putting items on and taking them off.
#include <algorithm>

#include "character/audio_manager.h"
#include "character/character.h"
#include "character/item_event_rs.h"
#include "character/items/base_item.h"
#include "engine/animation/skeletal/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/cloth/cloth.h"
#include "engine/cloth/cloth_collider.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/mesh_simplify.h"
#include "engine/render/model.h"
#include "engine/scene/scene_object.h"
#include "events/item_event.h"
#include "salon/ui/ui_manager.h"

namespace {
// The recorded name has to contain the asked one, not equal it, so the order of the arguments
// matters.
bool NameHas(const std::string& recorded, const std::string& itemName) {
  return recorded.find(itemName) != std::string::npos;
}
}  // namespace

// Held lists every instance made for a kind, whether on or off, while Worn lists those on now.
// Both return null for a kind without an entry, and an entry may still be empty.
std::vector<ItemModel>* Character::Held(ItemType t) {
  for (auto& e : itemExists.dicts)
    if (e && e->Key == t) return &e->Value;
  return nullptr;
}
std::vector<engine::Ref<BaseItem>>* Character::Worn(ItemType t) {
  for (auto& e : currentItemEquip.dicts)
    if (e && e->Key == t) return &e->Value;
  return nullptr;
}
const std::vector<engine::Ref<BaseItem>>* Character::Worn(ItemType t) const {
  return const_cast<Character*>(this)->Worn(t);
}

// False when the kind is full or the item is on. An item that is held but taken off gives true,
// since it can be put on again.
bool Character::canCreateUIItem(ItemType itemType, const std::string& itemName) const {
  const auto* worn = Worn(itemType);
  if (worn && static_cast<int>(worn->size()) >= maxItem) return false;
  if (const auto* held = const_cast<Character*>(this)->Held(itemType))
    for (const ItemModel& m : *held)
      if (NameHas(m.name, itemName) && worn &&
          std::find(worn->begin(), worn->end(), m.item) != worn->end())
        return false;
  return true;
}

// Searches the held items, so the result may be an item that is not worn at present; FirstItem
// looks at worn ones only.
BaseItem* Character::GetItem(ItemType itemType, const std::string& itemName) const {
  if (const auto* held = const_cast<Character*>(this)->Held(itemType))
    for (const ItemModel& m : *held)
      if (NameHas(m.name, itemName)) return m.item.TryGet();
  return nullptr;
}

BaseItem* Character::FirstItem(ItemType itemType) const {
  const auto* worn = Worn(itemType);
  return worn && !worn->empty() ? worn->front().TryGet() : nullptr;
}

void Character::EquipItem(ItemType itemType, const std::string& itemName, int itemScore, Callback callBack,
                          bool playerAct, glm::vec4 color, int colorIndex) {
  const std::string gender = _currentGender == GenderType::Male ? "Male" : "Female";
  EquipItemByPath("models/items/" + gender + "/" + std::string(ItemTypeName(itemType)) + "/" + itemName,
                  itemType, itemName, itemScore, std::move(callBack), playerAct, color, colorIndex);
}

void Character::EquipItemByPath(const std::string& path, ItemType itemType, const std::string& itemName,
                                int itemScore, Callback callback, bool playerAct, glm::vec4 color, int colorIndex) {
  // The full-kind test comes first so that a refused item takes nothing else off. With maxItem at
  // 3, a request made while three are worn ends here, without its callback.
  if (const auto* worn = Worn(itemType); worn && static_cast<int>(worn->size()) >= maxItem) return;
  // Contradicting kinds come off at the request, not when the model arrives, so they are gone even
  // if the load then fails.
  UnequipContradictionItem(itemType);
  if (engine::Animator* anim = Anim(); anim && idleAnimTree.Contains(itemType))
    anim->SetFloat("fIdle", static_cast<float>(idleAnimTree.GetValueByKey(itemType)));
  if (UseHeld(itemType, itemName, itemScore, callback, playerAct, color, colorIndex)) return;
  StartLoad(path, itemType, itemName, itemScore, std::move(callback), playerAct, color, colorIndex);
}

// True tells the caller that no new instance is wanted. An item already worn is left as it is,
// without a new score, colour or callback.
bool Character::UseHeld(ItemType itemType, const std::string& itemName, int itemScore, const Callback& callback,
                        bool playerAct, glm::vec4 color, int colorIndex) {
  auto* held = Held(itemType);
  if (!held) return false;
  for (const ItemModel& m : *held) {
    if (!NameHas(m.name, itemName)) continue;
    const auto* worn = Worn(itemType);
    if (worn && std::find(worn->begin(), worn->end(), m.item) != worn->end()) return true;
    if (BaseItem* item = m.item.TryGet()) {
      // A held item was skinned and had its cloth bound when it was first loaded, so reactivating
      // it and running the final step is enough.
      item->Owner().SetActive(true);
      FinalItemProcessing(*item, itemType, itemScore, callback, playerAct, color, colorIndex);
    }
    return true;
  }
  return false;
}

void Character::StartLoad(const std::string& key, ItemType itemType, const std::string& itemName, int itemScore,
                          Callback callback, bool playerAct, glm::vec4 color, int colorIndex) {
  // A rival's random colour is drawn with the request, not when the load comes in: loads finish as
  // the disk and the threads allow, and a draw then would shift every later draw of the engine's
  // one random source, so that the same seed and touches no longer played the same round.
  if (!isPlayer && colorIndex == -1) {
    color = BaseItem::RandomPaletteColor();
    // Index 1 keeps FinalItemProcessing out of its random branch, so the colour drawn here is the
    // one applied.
    colorIndex = 1;
  }
  // The request is shared between pending_ and the completion below, which is how a mark set by
  // CancelLoads reaches a load already under way.
  auto request = std::make_shared<Pending>();
  *request = {++nextLoad_, itemType, itemName, itemScore, std::move(callback), playerAct, color, colorIndex, false};
  // Recorded before the completion is attached, because the completion erases it.
  pending_.push_back(request);
  auto handle = engine::Engine::Get().Assets().LoadAsync<engine::Model>(key);
  handle.OnCompleted(*this, [this, request](const engine::AssetHandle<engine::Model>& done) {
    // Erased before the outcome is tested, so cancelled and failed loads leave the list too.
    // Neither runs the callback.
    std::erase(pending_, request);
    if (request->cancelled || done.Status() != engine::AssetStatus::Succeeded) return;
    OnItemLoaded(*request, done.Result());
  });
}

// Only marks the requests; each load still finishes and removes its own entry. Without a name,
// every load of the kind is marked.
void Character::CancelLoads(ItemType itemType, const std::string* itemName) {
  for (auto& p : pending_)
    if (p->itemType == itemType && (!itemName || NameHas(p->itemName, *itemName))) p->cancelled = true;
}

// Example with maxItem at 3: two items are worn and two loads are on their way. The first to
// finish becomes the third item, and the second finds the kind full and is dropped before an
// instance is made.
void Character::OnItemLoaded(const Pending& request, const std::shared_ptr<const engine::Model>& model) {
  GenderReferences* rig = CurrentGenderReferences();
  if (!rig || !model) return;
  // The tests of the request, made again: other loads may have completed meanwhile.
  if (const auto* worn = Worn(request.itemType); worn && static_cast<int>(worn->size()) >= maxItem) return;
  // Catches the same item requested twice before its first load finished: the second completion
  // finds it held and makes no duplicate.
  if (UseHeld(request.itemType, request.itemName, request.itemScore, request.callback, request.playerAct,
              request.color, request.colorIndex))
    return;
  engine::SceneObject* parent = rig->ItemParent().GetValueByKey(request.itemType).TryGet();
  // Rivals across the room are a few dozen pixels tall: a coarse level of each item for them (it
  // shares the item's vertices, so its weights and cloth still hold).
  engine::AddSimplifiedLods(*model, kFarLevelFrom, kFarLevelShare, kFarLevelError);
  engine::SceneObject& instance = engine::InstantiateModel(*model, parent);
  BaseItem* item = MakeBaseItem(instance, model.get());
  // The instance is already in the scene at this point, so it has to be destroyed before giving
  // up.
  if (!item) {
    engine::log::Error("{}: the model of {} holds no item", Owner().Name(), request.itemName);
    engine::Destroy(instance);
    return;
  }
  if (!Held(request.itemType)) itemExists.Add(request.itemType, {});
  // Recorded under the requested name, which is what UseHeld and GetItem search for later.
  Held(request.itemType)->push_back({request.itemName, engine::Ref<BaseItem>(*item)});
  if (item->isSkinnedItem()) item->SetupSkinned(rig->Group(), rig->BaseBones());
  if (item->isUseCloth()) BindCloth(*item, *rig);
  if (engine::Animator* anim = Anim(); anim && item->useSmallStep) anim->SetFloat("fStep", 0);
  FinalItemProcessing(*item, request.itemType, request.itemScore, request.callback, request.playerAct,
                      request.color, request.colorIndex);
}

// The last step for new and reused items alike. The item must be in the worn list before
// BodyMeshCheck, which decides from that list what to hide.
void Character::FinalItemProcessing(BaseItem& item, ItemType itemType, int itemScore, Callback callback,
                                    bool playerAct, glm::vec4 color, int colorIndex) {
  item.SetScore(itemScore);
  if (!Worn(itemType)) currentItemEquip.Add(itemType, {});
  Worn(itemType)->push_back(engine::Ref<BaseItem>(item));
  BodyMeshCheck();
  if (!isPlayer) {
    // Still reached with -1 when a held item is reused, since only StartLoad replaces that value
    // beforehand.
    if (colorIndex == -1) item.RandomColor();
    else item.SetColor(color, colorIndex);
    // A rival's item is finished here: no panels, no sound and no callback.
    return;
  }
  // The edit selection, the panels and the sound belong to a choice by the player; the colour and
  // the callback below run either way.
  if (playerAct) {
    ItemEvent::SelectItemEdit(engine::Ref<BaseItem>(item));
    if (UIManager* ui = UIManager::Instance()) {
      if (!ui->CheckUIShow({UIType::HairStylePanel, UIType::SkinColorPanel, UIType::MakeUpPanel}))
        ui->ShowUI(UIType::ItemColorPanel, 0.5f);
      // The decal key is the kind's name, a D and the item id, so id 07 is looked up as the name
      // followed by D07. The decal panel and the close button of the colour panel take turns:
      // showing one hides the other.
      if (itemType == ItemType::Shirt &&
          ItemEventRS::ItemDecal(std::string(ItemTypeName(itemType)) + "D" + item.itemId())) {
        engine::log::Info("show decal panel");
        ui->ShowUI(UIType::DecalPanel, 0.25f);
        ui->HideUI(UIType::CloseItemColorPanelBtn, 0);
      } else {
        engine::log::Info("no decal");
        ui->HideUI(UIType::DecalPanel, 0.25f);
        ui->ShowUI(UIType::CloseItemColorPanelBtn, 0);
      }
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(AudioClipType::EquipItem, false, false);
  }
  // Index 0 means no colour was chosen, so the item keeps the colours it has.
  if (colorIndex != 0) item.SetColor(color, colorIndex);
  if (callback) callback();
}

void Character::BindCloth(BaseItem& item, GenderReferences& rig) {
  engine::Cloth* cloth = item.mCloth();
  if (!cloth) return;
  // Automatic building is switched off so that the cloth is built once, by the call below, after
  // its colliders and the rig's bones are in place.
  cloth->autoBuild = false;
  item.AddClothColliders(rig.ClothColliders());
  if (item.iType == ItemType::Hair)
    for (const auto& collider : rig.hairColliders)
      if (engine::ClothCollider* c = collider.TryGet()) cloth->SetCollider(cloth->colliders.size(), *c);
  cloth->ReplaceTransforms(rig.TargetAvatarBoneMap());
  cloth->Build();
  cloth->Start();
}
