/*
 * Fills one row with its item and grade, and turns selecting or taking off into item events that
 * carry the type and id. Selecting also opens the edit panels, whereas Unselect just hides the
 * frame and leaves the panels alone.
 */
#include "salon/stations/item_using.h"

#include <algorithm>

#include "character/item_event_rs.h"
#include "events/item_event.h"
#include "salon/ui/ui_manager.h"

void ItemUsing::SetInfo(const engine::Sprite& sprite, ItemType type, const std::string& id, int grade) {
  itemType = type;
  itemId = id;
  // Clamped because it indexes the colour array below: 5 becomes 2 and -1 becomes 0. It also
  // ensures that exactly one grade matches in the badge loop.
  grade_ = std::clamp(grade, 0, 2);
  if (engine::UiImage* icon = iconImg.TryGet()) icon->sprite = sprite;
  if (engine::RoundedRect* bg = itemBG.TryGet()) {
    bg->color = itemBgSpr[std::size_t(grade_)].face;
    bg->lipColor = itemBgSpr[std::size_t(grade_)].lip;
  }
  for (std::size_t g = 0; g < rvIconSpr.size(); ++g)
    if (engine::SceneObject* mark = rvIconSpr[g].TryGet()) mark->SetActive(int(g) == grade_);
}

void ItemUsing::Select() {
  ItemEvent::SelectItemEdit(itemType, itemId);
  UIManager* ui = UIManager::Instance();
  if (ui) ui->ShowUI(UIType::ItemColorPanel, kPanelSeconds);
  if (engine::SceneObject* frame = outLine.TryGet()) frame->SetActive(true);
  // The event and the frame do not depend on the UIManager; the panels do.
  if (!ui) return;
  if (itemType == ItemType::Shirt && ItemEventRS::ItemDecal(itemName())) {
    ui->ShowUI(UIType::DecalPanel, kPanelSeconds);
    ui->HideUI(UIType::CloseItemColorPanelBtn, 0);
  } else {
    ui->ShowUI(UIType::CloseItemColorPanelBtn, kPanelSeconds);
  }
}

void ItemUsing::Unselect() {
  if (engine::SceneObject* frame = outLine.TryGet()) frame->SetActive(false);
}

void ItemUsing::Unequip() { ItemEvent::UnequipItem(itemType, itemId); }
