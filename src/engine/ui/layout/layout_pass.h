#pragma once
// The layout pass over one canvas tree: fitted layout groups measure from the leaves up, then
// every rect is placed from the root down (a group arranges its children before they place
// themselves). Inactive objects are skipped. Main thread only.

#include "engine/ui/layout/ui_rect.h"

namespace engine {

class SceneObject;

// `rootRect` is the root's rect in its own space; `safeRect` is where SafeArea objects go, in
// the same space (a SafeArea object should be a child of the root).
void LayoutTree(SceneObject& root, const UiRect& rootRect, const UiRect& safeRect);

}  // namespace engine
