#pragma once
// ItemEvent: item changes between the screens, the characters and the round driver. One shared
// instance, zeroed at start: each trigger writes its kind and its own fields and raises a copy,
// so the other fields keep the values of earlier triggers.

#include <functional>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "character/item_types.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

class CustomizeItem;
class BaseItem;

enum class ItemEventType : int {
  EquipItem = 0, UnequipItem = 1, UseService = 2, EndService = 3, SelectItemEdit = 4,
  EditItemColor = 5, EditDecal = 6, UnequipUpdateUI = 7, UnlockItem = 8,
};

struct ItemEvent {
  ItemEventType EventType = ItemEventType::EquipItem;
  ItemType itemType = ItemType::Glasses;
  UnlockBy unlockBy = UnlockBy::Free;
  int price = 0;
  std::string itemId;
  std::string itemName;
  std::shared_ptr<const engine::Sprite> itemIcon;
  bool playerAct = false;  // chosen on a screen, so its edit panels open
  std::function<void()> unlockItemAction;
  engine::Ref<CustomizeItem> customizeItem;
  engine::Ref<BaseItem> currentEditItem;
  glm::vec4 color{0};
  int colorIndex = 0;  // 0: the item's own default colour
  bool isSkin = false;
  engine::Ref<BaseItem> itemGetScore;
  std::shared_ptr<const engine::Texture> texDecal;
  bool useDecal = false;

  static void EquipItem(std::shared_ptr<const engine::Sprite> itemIcon, ItemType itemType,
                        std::string itemId, bool playerAct, glm::vec4 color, int colorIndex);
  static void UnequipItem(ItemType itemType, std::string itemId);
  static void UseService(engine::Ref<CustomizeItem> customizeItem);
  static void EndService();
  static void SelectItemEdit(engine::Ref<BaseItem> currentEditItem);
  static void SelectItemEdit(ItemType itemType, std::string itemId);
  static void EditItemColor(glm::vec4 color, int colorIndex, bool skinColor);
  static void EditDecal(std::shared_ptr<const engine::Texture> texDecal, bool useDecal);
  static void UnequipUpdateUI(std::string itemName);
  static void UnlockItem(std::string itemName);

  static ItemEvent& Shared();
};
