/*
 * Keeps the list of rows and the single current row in step. Rows are held by references that may
 * go stale, so each access passes through Live, which treats a row marked for destruction as gone.
 * Button taps and UISelect both end in Choose, while CreateUI makes a new row current without
 * selecting it, so no edit panel opens.
 */
#include "salon/stations/cabin_system.h"

#include <algorithm>

#include "engine/engine.h"
#include "salon/stations/item_using.h"
#include "salon/ui/ui_manager.h"

namespace {
// A row that is there and not on its way out (a destroyed row goes at the end of the frame).
ItemUsing* Live(const engine::Ref<ItemUsing>& row) {
  ItemUsing* r = row.TryGet();
  return r && !r->IsDestroying() && !r->Owner().IsDestroying() ? r : nullptr;
}
}  // namespace

ItemUsing* CabinSystem::CurrentItem() const { return Live(currentItem); }

void CabinSystem::CreateUI(const engine::Sprite& sprite, ItemType type, const std::string& itemId, int grade) {
  engine::SceneObject* parent = itemContent.TryGet();
  if (!itemUsing || !parent) return;
  ItemUsing& row = itemUsing(*parent);
  row.SetInfo(sprite, type, itemId, grade);
  row.Unselect();
  items.push_back(&row);
  // The click handlers capture a reference, not the row's address, so a tap that arrives while the
  // row is being destroyed is ignored.
  const engine::Ref<ItemUsing> self = &row;
  if (engine::Button* select = row.selectBtn.TryGet()) select->onClick.Add(this, [this, self] { Choose(self); });
  if (engine::Button* off = row.unequipBtn.TryGet())
    off->onClick.Add(this, [self] {
      if (ItemUsing* r = Live(self)) r->Unequip();
    });
  if (ItemUsing* current = Live(currentItem)) current->Unselect();
  currentItem = self;
}

void CabinSystem::Choose(const engine::Ref<ItemUsing>& row) {
  ItemUsing* r = Live(row);
  if (!r) return;
  // Unselect comes before Select so that choosing the row that is already current still leaves its
  // frame on.
  if (ItemUsing* current = Live(currentItem)) current->Unselect();
  currentItem = row;
  r->Select();
}

void CabinSystem::UISelect(const std::string& itemName) {
  for (const auto& row : items)
    if (ItemUsing* r = Live(row); r && r->itemName() == itemName) {
      Choose(row);
      return;
    }
}

void CabinSystem::CheckUnequip(const std::string& itemName) {
  for (auto it = items.begin(); it != items.end(); ++it)
    if (ItemUsing* r = Live(*it); r && r->itemName() == itemName) {
      if (currentItem == r) currentItem.Reset();
      engine::Destroy(r->Owner());
      // Erasing invalidates the iterator, so the method returns straight after; a second row of
      // the same name stays.
      items.erase(it);
      return;
    }
}

void CabinSystem::ClearItemUI() {
  for (const auto& row : items)
    if (ItemUsing* r = Live(row)) engine::Destroy(r->Owner());
  items.clear();
  currentItem.Reset();
}

void CabinSystem::OnEnabled() {
  const UIManager* ui = UIManager::Instance();
  // Without a UIManager this counts as not editing, and the current row is dropped.
  const bool editing = ui && ui->CheckUIShow({UIType::ItemColorPanel});
  if (editing) return;
  if (ItemUsing* current = Live(currentItem)) current->Unselect();
  currentItem.Reset();
}
