#pragma once
// CabinSystem: the worn-item list panel, one ItemUsing row per item the player wears: a row selects
// its item for colour or decal editing, or takes it off. `itemUsing` makes a row under the given
// parent (the scene's template); rows are wired here. Main thread.

#include <functional>
#include <string>
#include <vector>

#include "character/item_types.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

class ItemUsing;

class CabinSystem : public engine::Component {
 public:
  std::function<ItemUsing&(engine::SceneObject& parent)> itemUsing;  // makes a row (the template)
  engine::Ref<engine::SceneObject> itemContent;  // the rows' parent
  engine::Ref<engine::SceneObject> removeShit;   // the dirt-removal offer, hidden at every new round

  engine::SceneObject* RemoveShit() const { return removeShit.TryGet(); }
  // A new row, made current (without its frame). `grade`: 2 for an item score of 5, 1 for 3, else 0.
  void CreateUI(const engine::Sprite& sprite, ItemType type, const std::string& itemId, int grade);
  // The first live row of that name becomes current and is selected; nothing when there is none.
  void UISelect(const std::string& itemName);
  // Destroys the first live row of that name.
  void CheckUnequip(const std::string& itemName);
  void ClearItemUI();  // every row (a new round)
  // While the colour panel is not up, the current row loses its frame and none is current.
  void OnEnabled() override;

  // The rows in creation order (those removed here dropped), and the current one or none.
  const std::vector<engine::Ref<ItemUsing>>& Items() const { return items; }
  ItemUsing* CurrentItem() const;

 private:
  void Choose(const engine::Ref<ItemUsing>& row);  // the current row loses its frame; `row` is selected

  engine::Ref<ItemUsing> currentItem;
  std::vector<engine::Ref<ItemUsing>> items;
};
