/*
 * Turns anchors, pivot and size into a rect about the pivot plus a pivot position; the setters
 * only edit the inputs, and Apply stores the result.
 */
#include "engine/ui/layout/rect_transform.h"

#include "engine/scene/scene_object.h"

namespace engine {

RectPlacement PlaceRect(const RectAnchoring& anchoring, const UiRect& parent) {
  const glm::vec2 boxMin = parent.At(anchoring.anchorMin);
  const glm::vec2 boxMax = parent.At(anchoring.anchorMax);
  // Stretched over a 200 wide parent with sizeDelta -20 and a centred pivot, the size is 180, the
  // pivot sits at 100 and the local rect runs -90..90.
  const glm::vec2 size = (boxMax - boxMin) + anchoring.sizeDelta;
  RectPlacement p;
  p.pivotPosition = boxMin + (boxMax - boxMin) * anchoring.pivot + anchoring.anchoredPosition;
  p.local.min = -size * anchoring.pivot;
  p.local.max = size * (glm::vec2(1) - anchoring.pivot);
  return p;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  SetOffsets({left, bottom}, {-right, -top});
}

void RectTransform::Pin(glm::vec2 fraction, glm::vec2 size, glm::vec2 offset) {
  anchorMin = anchorMax = pivot = fraction;
  sizeDelta = size;
  anchoredPosition = offset;
}

void RectTransform::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
  sizeDelta = offsetMax - offsetMin;
  // Inverse of OffsetMin and OffsetMax for the current pivot, so changing the pivot afterwards
  // shifts the edges.
  anchoredPosition = offsetMin + sizeDelta * pivot;
}

void RectTransform::Apply(const UiRect& parent) {
  const RectPlacement p = PlaceRect(*this, parent);
  rect_ = p.local;
  Transform& t = GetTransform();
  const glm::vec3 now = t.LocalPosition();
  // Writes only on a change, and keeps the local z.
  if (now.x != p.pivotPosition.x || now.y != p.pivotPosition.y) t.SetLocalPosition({p.pivotPosition, now.z});
}

}  // namespace engine
