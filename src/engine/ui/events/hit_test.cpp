#include "engine/ui/events/hit_test.h"

#include "engine/ui/canvas.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {
namespace {
constexpr std::uint32_t kTouchBits = kPointerDown | kPointerClick | kPointerBeginDrag | kPointerDrag;
}  // namespace

std::optional<UiHit> HitTest(const std::vector<const CanvasFrame*>& topFirst, glm::vec2 window, glm::vec2 windowSize,
                             const glm::mat4& viewProjection) {
  std::optional<UiHit> sheet;  // a pass-to-world graphic hit above: below it only world canvases count
  for (const CanvasFrame* f : topFirst) {
    if (sheet && f->canvas->mode != CanvasMode::World) continue;
    const std::optional<glm::vec2> p = WindowToCanvas(*f, window, windowSize, viewProjection);
    if (!p) continue;
    for (auto it = f->items.rbegin(); it != f->items.rend(); ++it) {
      const UiItem& item = *it;
      if (!item.touchable || !item.bounds.Contains(*p)) continue;  // bounds already hold the clip
      const glm::vec2 local = glm::vec2(glm::inverse(item.toCanvas) * glm::vec4(*p, 0, 1));
      if (!item.graphic->Hit(local, item.rect)) continue;
      const UiHit hit{item.object, item.graphic, f->canvas, local};
      if (sheet) {
        // Below the sheet only what answers a touch takes it: a name tag's text lets it through.
        if (FindPointerTarget(item.object, kTouchBits)) return hit;
        continue;
      }
      if (!item.graphic->passesToWorld) return hit;
      sheet = hit;
      break;
    }
  }
  return sheet;
}

}  // namespace engine
