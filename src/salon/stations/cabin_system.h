#pragma once
// CabinSystem: the worn-item list panel, one ItemUsing row per item the player wears: a row selects
// its item for colour or decal editing, or takes it off. Main thread.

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
  void UISelect(const std::string& itemName);
  void CheckUnequip(const std::string& itemName);
  void ClearItemUI();
  void OnEnabled() override;

 private:
  engine::Ref<ItemUsing> currentItem;
  std::vector<engine::Ref<ItemUsing>> items;
};
