/*
 * Sets the owner's height each late frame from however many children of `rows` are active then.
 */
#include "scenes/round/widgets_fit_rows.h"

#include "engine/ui/layout/rect_transform.h"

namespace scenes::round {

void FitToRows::OnLateFrame() {
  const engine::SceneObject* column = rows.TryGet();
  auto* rect = Owner().GetComponent<engine::RectTransform>();
  if (!column || !rect) return;
  int shown = 0;
  for (const engine::SceneObject* row : column->Children())
    if (row->ActiveSelf()) ++shown;
  // Three active rows of 84, spacing 10 and chrome 124 give 124 + 252 + 20 = 396; no rows leave
  // chrome alone.
  const float height = chrome + shown * rowHeight + (shown > 1 ? (shown - 1) * spacing : 0);
  if (rect->sizeDelta.y != height) rect->sizeDelta.y = height;
}

}  // namespace scenes::round
