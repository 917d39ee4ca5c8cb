#pragma once
// LayoutGroup: arranges the active children of its object in a row, a column or a grid.
//
// Children are placed from the top left (rows run left to right, columns top to bottom, grids
// fill rows first). When the children take less room than the rect, `alignment` places the
// block: x 0 left, 0.5 centre, 1 right; y 0 bottom, 0.5 middle, 1 top; it also places each child
// across a row or column. A group that controls the cross size stretches each child across.
// Fit to content sets the object's own size on that axis to padding plus children plus spacing
// (anchors on that axis should then meet). Children with ignoreLayout are left alone.
//
// The layout pass calls Measure (children first, so nested fitted groups add up) and Arrange.

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup final : public Component {
 public:
  enum class Kind { Horizontal, Vertical, Grid };
  explicit LayoutGroup(Kind kind = Kind::Vertical) : kind(kind) {}

  Kind kind;
  Padding padding;
  glm::vec2 spacing{0};
  glm::vec2 alignment{0, 1};
  bool controlCrossSize = false;           // rows: children's height; columns: their width
  bool fitWidth = false, fitHeight = false;
  glm::vec2 cellSize{100};                 // grid only
  int columns = 0;                         // grid only; 0: as many as fit the width

  // The size the children need, padding included.
  glm::vec2 ContentSize() const;
  // Layout pass only.
  void Measure();
  void Arrange();

 private:
  void Children(std::vector<RectTransform*>& out) const;
  int GridColumns(float width, std::size_t count) const;
};

}  // namespace engine
