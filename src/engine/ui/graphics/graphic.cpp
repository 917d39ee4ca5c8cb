/*
 * Looks up the RectTransform on every call, so the rect is never a stale copy.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

UiRect Graphic::LocalRect() const {
  const auto* rt = Owner().GetComponent<RectTransform>();
  return rt ? rt->Rect() : UiRect{};
}

}  // namespace engine
