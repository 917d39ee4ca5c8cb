/*
 * Sizes and places children by rewriting their RectTransform fields, never their final rects.
 * Measure writes the group's own size from ContentSize, and Arrange later reads the group's placed
 * rect and writes the children's anchors, size and position. Both go through Children, so they
 * count the same objects, and both use GridColumns for grids.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace engine {

void LayoutGroup::Children(std::vector<RectTransform*>& out) const {
  out.clear();
  for (SceneObject* child : Owner().Children())
    if (child->ActiveSelf() && !child->IsDestroying())
      if (auto* rt = child->GetComponent<RectTransform>(); rt && !rt->ignoreLayout) out.push_back(rt);
}

int LayoutGroup::GridColumns(float width, std::size_t count) const {
  if (columns > 0) return columns;
  const float inner = width - padding.left - padding.right;
  // n columns have n - 1 gaps, so one spacing is added to the width: 320 with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3.
  const int fit = static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x)));
  // At least 1, since callers divide by the column count.
  return std::max(1, std::min(fit, static_cast<int>(std::max<std::size_t>(count, 1))));
}

glm::vec2 LayoutGroup::ContentSize() const {
  std::vector<RectTransform*> kids;
  Children(kids);
  const glm::vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
  if (kids.empty()) return pad;
  const float n = static_cast<float>(kids.size());
  if (kind == Kind::Grid) {
    const auto* self = Owner().GetComponent<RectTransform>();
    // Measuring comes before placing; a rect whose anchors meet already knows its width.
    const float width = !self ? 0 : self->anchorMin.x == self->anchorMax.x ? self->sizeDelta.x : self->Size().x;
    const int cols = GridColumns(width, kids.size());
    // Rounds up: 7 children in 3 columns need 3 rows.
    const int rows = static_cast<int>((kids.size() + cols - 1) / cols);
    // Unfilled columns take no room, as when 5 are asked for and there are 2 children.
    const int used = std::min<int>(cols, static_cast<int>(kids.size()));
    return pad + glm::vec2(used * cellSize.x + (used - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y);
  }
  const int main = kind == Kind::Horizontal ? 0 : 1;
  glm::vec2 size{0};
  for (auto* k : kids) {
    size[main] += k->sizeDelta[main];
    size[1 - main] = std::max(size[1 - main], k->sizeDelta[1 - main]);
  }
  size[main] += spacing[main] * (n - 1);
  return pad + size;
}

// Reads the children's sizeDelta, so fitted children must have been measured already.
void LayoutGroup::Measure() {
  auto* self = Owner().GetComponent<RectTransform>();
  if (!self || (!fitWidth && !fitHeight)) return;
  const glm::vec2 content = ContentSize();
  if (fitWidth) self->sizeDelta.x = content.x;
  if (fitHeight) self->sizeDelta.y = content.y;
}

void LayoutGroup::Arrange() {
  auto* self = Owner().GetComponent<RectTransform>();
  if (!self) return;
  std::vector<RectTransform*> kids;
  Children(kids);
  const UiRect r = self->Rect();
  const UiRect inner{{r.min.x + padding.left, r.min.y + padding.bottom}, {r.max.x - padding.right, r.max.y - padding.top}};
  glm::vec2 content = ContentSize() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  const int crossAxis = kind == Kind::Horizontal ? 1 : 0;
  // Filling the whole cross axis leaves no slack there to align.
  if (kind != Kind::Grid && controlCrossSize) content[crossAxis] = inner.Size()[crossAxis];
  // The block's top left corner, aligned inside the inner rect.
  const glm::vec2 slack = glm::max(inner.Size() - content, glm::vec2(0));
  // Slack is never negative, so oversized content starts at the top left and runs over to the
  // right and below. With inner y 0..100, content 60 high and alignment.y 0.5, the slack is 40 and
  // the block's top is at 80.
  const glm::vec2 origin{inner.min.x + slack.x * alignment.x, inner.max.y - slack.y * (1 - alignment.y)};
  const int cols = kind == Kind::Grid ? GridColumns(r.Width(), kids.size()) : 0;
  glm::vec2 pen{0};
  for (std::size_t i = 0; i < kids.size(); ++i) {
    RectTransform& k = *kids[i];
    glm::vec2 size = k.sizeDelta;
    glm::vec2 at{0};  // the child's top left, from the block's top left (y down)
    if (kind == Kind::Grid) {
      size = cellSize;
      // Child 4 of a 3 column grid lands in column 1, row 1, both counted from 0.
      at = {(i % cols) * (cellSize.x + spacing.x), (i / cols) * (cellSize.y + spacing.y)};
    } else {
      const int main = kind == Kind::Horizontal ? 0 : 1, cross = 1 - main;
      if (controlCrossSize) size[cross] = inner.Size()[cross];
      at[main] = pen[main];
      // Across the row or column, each child follows the alignment within the block.
      const float room = content[cross] - size[cross];
      // `at` runs downwards while alignment.y runs upwards, hence the 1 - y for rows.
      at[cross] = room * (cross == 0 ? alignment.x : 1 - alignment.y);
      pen[main] += size[main] + spacing[main];
    }
    // Overwrites whatever anchors the child had. Because they now meet, sizeDelta is the child's
    // exact size.
    k.anchorMin = k.anchorMax = {0, 1};
    k.sizeDelta = size;
    // The anchor is the parent's top left corner; the child's pivot sits at its own fraction.
    const glm::vec2 topLeft{origin.x + at.x - r.min.x, origin.y - at.y - r.max.y};
    // Steps from the top left corner to the pivot: a child 40 high with pivot.y 0.5 has it 20
    // below its top.
    k.anchoredPosition = topLeft + glm::vec2(size.x * k.pivot.x, -size.y * (1 - k.pivot.y));
  }
}

}  // namespace engine
