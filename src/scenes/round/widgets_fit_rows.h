#pragma once
// FitToRows: keeps a card as tall as the rows it shows. The result table shows one row a
// contestant who took part (three in the very first round), so its card follows the rows that
// are active: `chrome` plus each active row of `rows` and the spacing between them. Anchor the
// card by its top so that it shrinks upwards from below.

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace scenes::round {

class FitToRows : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> rows;  // the column of rows
  float chrome = 0, rowHeight = 0, spacing = 0;
  void OnLateFrame() override;
};

}  // namespace scenes::round
