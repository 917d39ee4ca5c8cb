#include "engine/ui/events/hit_test.h"

#include "engine/ui/graphics/graphic.h"

namespace engine {

std::optional<UiHit> HitTest(const std::vector<const CanvasFrame*>& topFirst, glm::vec2 window, glm::vec2 windowSize,
                             const glm::mat4& viewProjection) {
  for (const CanvasFrame* f : topFirst) {
    const std::optional<glm::vec2> p = WindowToCanvas(*f, window, windowSize, viewProjection);
    if (!p) continue;
    for (auto it = f->items.rbegin(); it != f->items.rend(); ++it) {
      const UiItem& item = *it;
      if (!item.touchable || !item.bounds.Contains(*p)) continue;  // bounds already hold the clip
      const glm::vec2 local = glm::vec2(glm::inverse(item.toCanvas) * glm::vec4(*p, 0, 1));
      if (item.graphic->Hit(local, item.rect)) return UiHit{item.object, item.graphic, f->canvas, local};
    }
  }
  return std::nullopt;
}

}  // namespace engine
