/*
 * Turns a canvas's object tree into a flat list of items and converts points between the window
 * and the canvas plane. CollectCanvas lays the tree out, stores the inverse of the root's matrix
 * and then walks the objects depth first, passing clip, alpha and touch blocking down by value.
 * The two point conversions rely on that stored inverse, so a frame must be collected before it is
 * used with them.
 */
#include "engine/ui/ui_frame.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/fade_group.h"
#include "engine/ui/layout/layout_pass.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {
namespace {

struct Walk {
  CanvasFrame& out;

  // All four corners are needed because a rotated rect can have its extremes at any of them. The
  // result is the upright box around the transformed rect.
  UiRect Bounds(const glm::mat4& m, const UiRect& r) const {
    UiRect b{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (glm::vec2 p : {r.min, r.max, glm::vec2(r.min.x, r.max.y), glm::vec2(r.max.x, r.min.y)}) {
      const glm::vec2 q = glm::vec2(m * glm::vec4(p, 0, 1));
      b.min = glm::min(b.min, q), b.max = glm::max(b.max, q);
    }
    return b;
  }

  // Lists the object's own graphics before its children's, so children come later in drawing
  // order. Fade multiplies on the way down: a group at 0.5 inside another at 0.5 gives 0.25. Once
  // a group stops blocking touches, no group below can turn them on again.
  void Visit(SceneObject& o, std::optional<UiRect> clip, float alpha, bool blocks) {
    if (auto* g = o.GetComponent<FadeGroup>(); g && g->Enabled()) alpha *= g->alpha, blocks = blocks && g->blocksTouches;
    const glm::mat4 toCanvas = out.rootInverse * o.GetTransform().LocalToWorld();
    const auto* rt = o.GetComponent<RectTransform>();
    for (const auto& c : o.Components()) {
      auto* graphic = dynamic_cast<Graphic*>(c.get());
      if (!graphic || c->IsDestroying() || !graphic->IsActiveAndEnabled()) continue;
      UiItem item{graphic, &o, toCanvas, rt ? rt->Rect() : UiRect{}};
      item.bounds = Bounds(toCanvas, item.rect);
      if (clip) {
        item.clip = {clip->min, clip->Size()};
        item.bounds = item.bounds.Overlaps(*clip) ? item.bounds.Intersect(*clip) : UiRect{};
      }
      item.alpha = alpha;
      // Without a clip even an empty rect counts as inside; under a clip the part left over must
      // not be empty.
      const bool inside = !clip || !item.bounds.Empty();
      item.visible = inside && alpha * graphic->DrawColor().a > 0;
      // Alpha plays no part here, so a graphic faded to nothing can still be marked touchable.
      item.touchable = inside && blocks && graphic->touchable;
      out.items.push_back(item);
    }
    // The mask is applied after the object's own graphics were listed, so it clips the children
    // and not the object itself. Nested masks intersect.
    if (o.GetComponent<RectMask>() && rt) {
      const UiRect mine = Bounds(toCanvas, rt->Rect());
      clip = clip ? clip->Intersect(mine) : mine;
    }
    for (SceneObject* child : o.Children())
      if (child->ActiveInHierarchy() && !child->IsDestroying() && !child->GetComponent<Canvas>())
        Visit(*child, clip, alpha, blocks);
  }
};

}  // namespace

void CollectCanvas(Canvas& canvas, CanvasFrame& out) {
  SceneObject& root = canvas.Owner();
  out.canvas = &canvas;
  out.root = &root;
  out.items.clear();
  // Layout comes before any matrix is read, since the walk needs the rects and transforms it
  // leaves behind.
  LayoutTree(root, canvas.Rect(), canvas.SafeRect());
  out.rootInverse = glm::inverse(root.GetTransform().LocalToWorld());
  Walk{out}.Visit(root, std::nullopt, 1, true);
}

std::optional<glm::vec2> WindowToCanvas(const CanvasFrame& f, glm::vec2 window, glm::vec2 windowSize,
                                        const glm::mat4& viewProjection) {
  if (f.canvas->mode == CanvasMode::Screen) return f.canvas->WindowToCanvas(window) + f.canvas->Rect().min;
  // The window point becomes -1 to 1 on both axes, then is taken at the near and far ends of the
  // view to form a ray in canvas space, where the canvas plane is z = 0.
  const glm::vec2 ndc = window / windowSize * 2.f - 1.f;
  const glm::mat4 toCanvas = f.rootInverse * glm::inverse(viewProjection);
  glm::vec4 a = toCanvas * glm::vec4(ndc, -1, 1), b = toCanvas * glm::vec4(ndc, 1, 1);
  if (a.w == 0 || b.w == 0) return std::nullopt;
  const glm::vec3 p0 = glm::vec3(a) / a.w, p1 = glm::vec3(b) / b.w;
  if (std::abs(p1.z - p0.z) < 1e-9f) return std::nullopt;
  // With p0.z = 5 and p1.z = -15, t is -5 / -20 = 0.25, a quarter of the way along. Outside 0 to 1
  // the plane is not met between the two ends.
  const float t = -p0.z / (p1.z - p0.z);
  if (t < 0 || t > 1) return std::nullopt;
  return glm::vec2(p0 + (p1 - p0) * t);
}

glm::vec2 CanvasToWindow(const CanvasFrame& f, glm::vec2 point, glm::vec2 windowSize, const glm::mat4& viewProjection) {
  if (f.canvas->mode == CanvasMode::Screen) return f.canvas->CanvasToWindow(point - f.canvas->Rect().min);
  const glm::vec4 c = viewProjection * glm::inverse(f.rootInverse) * glm::vec4(point, 0, 1);
  // A point at or behind the camera has no place in the window, so it is sent far outside instead
  // of being divided by a zero or negative w.
  if (c.w <= 0) return glm::vec2(-1e9f);
  return (glm::vec2(c) / c.w * 0.5f + 0.5f) * windowSize;
}

}  // namespace engine
