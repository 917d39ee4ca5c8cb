/*
 * Runs two walks over the live objects of a tree: Measure visits children before their parent,
 * since a group's size adds up theirs, and Place visits parents first, since a rect needs its
 * parent's.
 */
#include "engine/ui/layout/layout_pass.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {
namespace {

bool Live(const SceneObject& o) { return o.ActiveSelf() && !o.IsDestroying(); }

void Measure(SceneObject& o) {
  for (SceneObject* child : o.Children())
    if (Live(*child)) Measure(*child);
  if (auto* group = o.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Measure();
}

void Place(SceneObject& o, const UiRect& parent, const UiRect& safe) {
  UiRect rect = parent;
  if (auto* rt = o.GetComponent<RectTransform>()) {
    if (o.GetComponent<SafeArea>()) {
      rt->anchorMin = {0, 0};
      rt->anchorMax = {1, 1};
      // With the anchors at the parent's corners, the offsets are simply the distances between
      // matching corners.
      rt->SetOffsets(safe.min - parent.min, safe.max - parent.max);
    }
    rt->Apply(parent);
    rect = rt->Rect();
  }
  // Arrange reads the rect just applied and writes the anchors that the children's own Apply uses
  // next.
  if (auto* group = o.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange();
  for (SceneObject* child : o.Children())
    if (Live(*child)) Place(*child, rect, safe);
}

}  // namespace

void LayoutTree(SceneObject& root, const UiRect& rootRect, const UiRect& safeRect) {
  Measure(root);
  // The root isn't placed here, so its RectTransform must already hold its rect.
  if (auto* group = root.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange();
  for (SceneObject* child : root.Children())
    if (Live(*child)) Place(*child, rootRect, safeRect);
}

}  // namespace engine
