// The dressing phase: the round start in the room, the player's items and edits, and the stylist.
#include "character/audio_manager.h"
#include "character/item_event_rs.h"
#include "character/item_infor_manager.h"
#include "character/items/base_item.h"
#include "character/user_data_service.h"
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "salon/bots/bot.h"
#include "salon/countdown/countdown_time.h"
#include "salon/map/map_navigator.h"
#include "salon/player/player.h"
#include "salon/round/game_play_manager.h"
#include "salon/stations/cabin_system.h"
#include "salon/stations/customize_item.h"
#include "salon/ui/ui_manager.h"

namespace {
constexpr int kTakeOverPriority = 11, kHandBackPriority = 9;
constexpr float kHandBackSeconds = 1.25f;
constexpr float kRequestDelay = 0.5f, kRequestScaleSeconds = 0.5f;
constexpr float kSkipButtonDelay = 30;
constexpr glm::vec3 kRoomRigEuler{0, -90, 0};

// The kind's name followed by the id is the key for worn items. Equip and unequip must both build
// it here, or the unequip would look for a name that was never put on.
std::string FullName(ItemType type, const std::string& id) { return std::string(ItemTypeName(type)) + id; }
}  // namespace

// Works like one bubble pass: each swap carries the player one entry to the right, so [P, a, b]
// becomes [a, P, b] and then [a, b, P]. Later passes stop short of the end and find nothing to
// move. StartTheme needs this done before it hands out room spots by index.
void GamePlayManager::PBS() {
  const int count = Count();
  for (int i = 0; i < count - 1; ++i)
    for (int j = 0; j < count - 1 - i; ++j) {
      Character* c = At(j);
      if (c && player.TryGet() && c == player.TryGet()) std::swap(characters[static_cast<std::size_t>(j)], characters[static_cast<std::size_t>(j + 1)]);
    }
}

// Runs when the start delay ends. The phase check makes a stray call harmless to a round already
// under way, and claimed_ is cleared here because ClaimGold leaves it set right through the next
// lobby and roulette.
void GamePlayManager::OnStartDelay() {
  if (phase_ != Phase::Roulette) return;
  phase_ = Phase::Dressing;
  claimed_ = false;
  walkIndex_ = 0;
  StartTheme();
  UIManager* ui = uiManager.TryGet();
  if (!ui) return;
  ui->ShowRoomUI();
  ui->ShowUI(UIType::SmallModifyRequestPanel, 0);
  ui->ShowUIAfterTime(UIType::ModifyRequestPanel, kRequestDelay, kRequestScaleSeconds);
  if (UserDataService::canSkip()) ui->ShowUIAfterTime(UIType::SkipBtn, kSkipButtonDelay, 0);
}

// Order matters: the player must be last before spots are given out, and the room must be active
// before anyone is placed in it. The countdown starts last, once everybody stands in the room.
void GamePlayManager::StartTheme() {
  PBS();
  MapNavigator* map = MapNavigator::Instance();
  if (map) map->inRoom = true;
  if (VirtualCamera* c = camNoDamping.TryGet()) c->priority = kTakeOverPriority;
  if (engine::SceneObject* r = room.TryGet()) r->SetActive(true);
  const CharacterSO* plans = characterData.TryGet();
  for (const engine::Ref<Bot>& ref : bots) {
    Bot* b = ref.TryGet();
    if (!b || !Active(*b)) continue;
    // Each rival draws its own form, so two rivals can get the same one. An empty form table skips
    // the draw, which would otherwise index into nothing.
    if (plans && !plans->botForm.empty())
      b->StartTheme(plans->botForm[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(plans->botForm.size())))]);
    // Wandering stops before the placing below and resumes after it, so a walk begun in the lobby
    // does not carry on from the new spot.
    b->StopRandomMove();
  }
  // The spot index is the entry in `characters`, not a count of active ones. In the first round
  // rivals 3 and 4 take spots 3 and 4 and the player takes 5, while spots 0 to 2 stay empty.
  if (map)
    for (int i = 0; i < Count(); ++i) {
      Character* c = At(i);
      const auto& spots = map->rpos();
      if (c && Active(*c) && i < static_cast<int>(spots.size()))
        if (engine::SceneObject* spot = spots[static_cast<std::size_t>(i)].TryGet()) Place(*c, spot->GetTransform().Position());
    }
  if (engine::SceneObject* rig = playerRotation.TryGet()) rig->GetTransform().SetLocalEulerAngles(kRoomRigEuler);
  for (const engine::Ref<Bot>& ref : bots)
    if (Bot* b = ref.TryGet(); b && Active(*b)) b->StartRandomMove();
  if (engine::SceneObject* l = lobby.TryGet()) l->SetActive(false);
  Later(kHandBackSeconds, [this] {
    if (VirtualCamera* c = camNoDamping.TryGet()) c->priority = kHandBackPriority;
  });
  if (CountdownTime* cd = cdTime.TryGet()) cd->StartCd();
}

// --- items

void GamePlayManager::OnBusEvent(const ItemEvent& e) {
  Player* p = player.TryGet();
  UIManager* ui = uiManager.TryGet();
  switch (e.EventType) {
    case ItemEventType::EquipItem:
      OnItemEquip(e);
      break;
    case ItemEventType::UnequipItem:
      PlayerUnequipItem(e.itemType, e.itemId);
      StylistButtonActive();
      if (p && ui && p->CountItemEquip() == 0) ui->HideUI(UIType::ItemColorPanel, kPanelSeconds);
      break;
    case ItemEventType::UseService:
      // A request is dropped while a service is in use or outside the dressing phase, so the
      // station stored below is not replaced halfway through a service.
      if (useService || phase_ != Phase::Dressing) break;
      currentCustomizeItem = e.customizeItem;
      UseService();
      break;
    case ItemEventType::EndService:
      EndService();
      break;
    case ItemEventType::SelectItemEdit:
      // An item carried by the event wins. Without one, the worn item is looked up by its full
      // name, and if that fails the selection becomes empty. The colour picker is told in every
      // case, so it must accept null.
      if (BaseItem* item = e.currentEditItem.TryGet()) {
        currentItemEdit = *item;
        if (CabinSystem* cabin = cabinSystem.TryGet()) cabin->UISelect(item->itemName());
      } else {
        BaseItem* worn = p ? p->GetItem(e.itemType, FullName(e.itemType, e.itemId)) : nullptr;
        currentItemEdit = worn ? engine::Ref<BaseItem>(*worn) : engine::Ref<BaseItem>();
      }
      if (colorPickerUpdate) colorPickerUpdate(currentItemEdit.TryGet());
      break;
    case ItemEventType::EditItemColor:
      // Skin colour goes to the player and leaves the selected item alone. An item colour with
      // nothing selected is dropped.
      if (e.isSkin) {
        if (p) p->SetSkinColor(e.color);
      } else if (BaseItem* item = currentItemEdit.TryGet()) {
        item->SetColor(e.color, e.colorIndex);
      }
      break;
    case ItemEventType::EditDecal:
      if (BaseItem* item = currentItemEdit.TryGet())
        item->SetDecal(std::const_pointer_cast<engine::Texture>(e.texDecal), e.useDecal);
      break;
    case ItemEventType::UnequipUpdateUI:
      // The name "emo" stands for the emotion list. Any other name goes to the cabin, hair and
      // beard lists alike, since the event does not say which of them shows it.
      if (e.itemName == "emo") {
        if (emoListClear) emoListClear();
      } else {
        if (CabinSystem* cabin = cabinSystem.TryGet()) cabin->CheckUnequip(e.itemName);
        if (hairListDrop) hairListDrop(e.itemName);
        if (beardListDrop) beardListDrop(e.itemName);
      }
      break;
    default:
      break;
  }
}

// A worn item picked again comes off and goes on again itself (one row); a full kind gives up its
// first item.
void GamePlayManager::OnItemEquip(const ItemEvent& e) {
  Player* p = player.TryGet();
  if (!p) return;
  const std::string name = FullName(e.itemType, e.itemId);
  const int score = ItemEventRS::ItemGetScore(e.itemType, e.itemId);
  // Emotions leave here: they get no cabin row, no review text and take no part in the full-kind
  // check below.
  if (e.itemType == ItemType::Emotion) {
    if (emoListMark) emoListMark(name);
    p->EquipEmotion(name, [this] { StylistButtonActive(); });
    return;
  }
  if (!p->canCreateUIItem(e.itemType, name)) {
    std::string off = name;
    // The picked item itself comes off if it is worn; otherwise the first item of that kind makes
    // room. The lists must then drop the name that really came off, which is why they get `off`
    // and not `name`.
    if (!p->GetItem(e.itemType, name))
      if (BaseItem* first = p->FirstItem(e.itemType)) off = first->itemName();
    p->UnequipItem(e.itemType, off);
    if (CabinSystem* cabin = cabinSystem.TryGet()) cabin->CheckUnequip(off);
    if (hairListDrop) hairListDrop(off);
    if (beardListDrop) beardListDrop(off);
  }
  const engine::Sprite icon = e.itemIcon ? *e.itemIcon : engine::Sprite{};
  PlayerEquipItem(score, icon, e.itemType, e.itemId, name, e.playerAct, e.color, e.colorIndex);
}

void GamePlayManager::PlayerEquipItem(int itemScore, const engine::Sprite& itemIcon, ItemType itemType,
                                      const std::string& itemId, const std::string& itemName, bool playerAct,
                                      glm::vec4 color, int colorIndex) {
  Player* p = player.TryGet();
  if (!p) return;
  // The score becomes a grade from 0 to 2, used for the cabin row, the review text and the sound.
  // A score of 3 gives grade 1 in all three, while EquipItem still receives the raw 3.
  const int grade = ConvertScoreToIndex(itemScore);
  if (CabinSystem* cabin = cabinSystem.TryGet()) cabin->CreateUI(itemIcon, itemType, itemId, grade);
  if (itemType == ItemType::Hair && hairListMark) hairListMark(itemName);
  // Only the player's own pick gets the text, effect and sound; items put on with playerAct false
  // appear quietly.
  if (playerAct) {
    if (UIManager* ui = uiManager.TryGet(); ui && ui->effectSystem) ui->effectSystem->ShowReviewText(grade);
    p->EquipItemEffect(itemType);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(AudioClipType::ItemCondition, grade, false);
  }
  p->EquipItem(itemType, itemName, itemScore, [this] { StylistButtonActive(); }, playerAct, color, colorIndex);
}

void GamePlayManager::PlayerUnequipItem(ItemType itemType, const std::string& itemId) {
  if (Player* p = player.TryGet()) p->UnequipItem(itemType, FullName(itemType, itemId));
}

// --- the stylist

bool GamePlayManager::HideStylistButton() const {
  // True once the stylist has nothing left to offer: the emotion score must be 5 and the outfit
  // complete. With 4 items needed, 4 worn hide the button only if all are perfect, 5 worn hide it
  // whatever their grades, and 3 never do. Without a player or item table the button stays.
  const Player* p = player.TryGet();
  const ItemInforManager* items = itemInforManager.TryGet();
  if (!p || !items) return false;
  const int needed = items->ItemCount(p->GetMainItemType());
  const int worn = p->CountItemEquip();
  return p->emoScore() == 5 && ((p->AllItemPerfect() && needed == worn) || needed < worn);
}

void GamePlayManager::StylistButtonActive() {
  // At play count 0 the button is neither shown nor hidden from here, so item changes in the first
  // round leave it as it was.
  if (UserDataService::GetPlayCount() == 0) return;
  UIManager* ui = uiManager.TryGet();
  if (!ui) return;
  if (HideStylistButton()) ui->HideUI(UIType::StylistBtn, 0);
  else ui->ShowUI(UIType::StylistBtn, 0);
}

void GamePlayManager::StylistEquipItem() {
  Player* p = player.TryGet();
  ItemInforManager* items = itemInforManager.TryGet();
  if (!p || !items) return;
  // Only kind and score of each worn item are passed on, as a snapshot, so the item manager holds
  // no reference to the worn objects. Empty entries and dead references are skipped.
  std::vector<ItemInforManager::WornItem> worn;
  for (const auto& entry : p->currentItemEquip.dicts) {
    if (!entry) continue;
    for (const engine::Ref<BaseItem>& ref : entry->Value)
      if (const BaseItem* item = ref.TryGet()) worn.push_back({item->itemType(), item->GetScore()});
  }
  items->StylistEquipItem(worn, p->GetMainItemType(), p->emoScore());
  if (UIManager* ui = uiManager.TryGet()) ui->ShowUI(UIType::WearingPanel, kPanelSeconds);
}
