#pragma once
// ItemUsing: one row of the worn-item list: the item's icon on a background coloured by its
// review grade, a grade badge, a selection frame, a select button (the row itself) and a
// take-off button. Grades are 0 (meh), 1 (nice), 2 (perfect); a grade outside that range is
// taken as the nearest one. Main thread.

#include <array>
#include <string>

#include <glm/vec4.hpp>

#include "character/item_types.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rounded_rect.h"

class ItemUsing : public engine::Component {
 public:
  static constexpr float kPanelSeconds = 0.25f;  // the edit panels a selection opens
  struct GradeColours {
    glm::vec4 face{1}, lip{1};
  };

  engine::Ref<engine::RoundedRect> itemBG;
  std::array<GradeColours, 3> itemBgSpr;  // the background by grade
  engine::Ref<engine::SceneObject> rvIconImg;  // the badge
  std::array<engine::Ref<engine::SceneObject>, 3> rvIconSpr;  // the badge's mark by grade, one shown
  engine::Ref<engine::UiImage> iconImg;
  engine::Ref<engine::SceneObject> outLine;  // the selection frame
  engine::Ref<engine::Button> unequipBtn, selectBtn;
  ItemType itemType = ItemType::Glasses;
  std::string itemId;

  std::string itemName() const { return std::string(ItemTypeName(itemType)) + itemId; }
  int Grade() const { return grade_; }

  void SetInfo(const engine::Sprite& sprite, ItemType type, const std::string& id, int grade);
  // Raises ItemEvent::SelectItemEdit and opens the colour panel, with the decal panel (and
  // without the colour panel's close button) for a shirt that carries a decal; shows the frame.
  void Select();
  void Unselect();
  void Unequip();

 private:
  int grade_ = 0;
};
