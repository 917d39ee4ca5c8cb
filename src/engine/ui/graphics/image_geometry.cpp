/*
 * Builds the rectangular shapes of an image as quads in the rect's own space. FrameUv is the
 * shared mapping for whole positions, and BarFill uses it to crop the sprite instead of squeezing
 * it. SlicedQuads works out its own grid, because its uv steps are uneven. FitAspect emits nothing
 * and only computes a rect.
 */
#include "engine/ui/graphics/image_geometry.h"

#include <algorithm>

namespace engine {

glm::vec2 FrameUv(const SpriteFrame& f, const UiRect& rect, glm::vec2 p) {
  const glm::vec2 size = rect.Size();
  const glm::vec2 t{size.x > 0 ? (p.x - rect.min.x) / size.x : 0, size.y > 0 ? (p.y - rect.min.y) / size.y : 0};
  // The v term starts at uv.w, the largest v, because y grows upwards while v grows downwards.
  return {f.uv.x + (f.uv.z - f.uv.x) * t.x, f.uv.w + (f.uv.y - f.uv.w) * t.y};
}

UiRect FitAspect(const UiRect& rect, float aspect) {
  if (aspect <= 0 || rect.Empty()) return rect;
  glm::vec2 size = rect.Size();
  // A 200 by 100 rect with aspect 1 is too wide, so it becomes 100 by 100 about the same centre.
  if (size.x / size.y > aspect) size.x = size.y * aspect;
  else size.y = size.x / aspect;
  return {rect.Centre() - size * 0.5f, rect.Centre() + size * 0.5f};
}

void SlicedQuads(UiMesh& mesh, const UiRect& rect, const SpriteFrame& f, float borderScale, bool fillCentre,
                 glm::vec4 color) {
  // Border sizes in rect units (left, bottom, right, top), shrunk when they would overlap.
  glm::vec4 b = f.border * borderScale;
  const glm::vec2 size = rect.Size();
  if (b.x + b.z > size.x) {
    // Borders of 30 and 30 on a width of 40 give k = 2/3, so both become 20 and the middle column
    // vanishes.
    const float k = size.x / (b.x + b.z);
    b.x *= k, b.z *= k;
  }
  if (b.y + b.w > size.y) {
    const float k = size.y / (b.y + b.w);
    b.y *= k, b.w *= k;
  }
  const float xs[4] = {rect.min.x, rect.min.x + b.x, rect.max.x - b.z, rect.max.x};
  const float ys[4] = {rect.min.y, rect.min.y + b.y, rect.max.y - b.w, rect.max.y};
  const glm::vec2 uvPerPixel{(f.uv.z - f.uv.x) / std::max(f.size.x, 1e-6f), (f.uv.w - f.uv.y) / std::max(f.size.y, 1e-6f)};
  const float us[4] = {f.uv.x, f.uv.x + f.border.x * uvPerPixel.x, f.uv.z - f.border.z * uvPerPixel.x, f.uv.z};
  // v runs downwards: the bottom edge of the rect is the bottom row of the sprite.
  const float vs[4] = {f.uv.w, f.uv.w - f.border.y * uvPerPixel.y, f.uv.y + f.border.w * uvPerPixel.y, f.uv.y};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCentre) continue;
      // Drops cells without area, such as those of a zero border.
      if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
      mesh.Quad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y + 1], us[x + 1], vs[y]}, color);
    }
}

void BarFill(UiMesh& mesh, const UiRect& rect, const SpriteFrame& f, bool vertical, int origin, float amount,
             glm::vec4 color) {
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount <= 0) return;
  UiRect part = rect;
  const int axis = vertical ? 1 : 0;
  const float length = rect.Size()[axis] * amount;
  if (origin == 0) part.max[axis] = rect.min[axis] + length;
  else part.min[axis] = rect.max[axis] - length;
  // Cropped uvs: a quarter bar from the right of a 0..200 rect spans 150..200 and shows the
  // sprite's last quarter.
  const glm::vec2 a = FrameUv(f, rect, part.min), b = FrameUv(f, rect, part.max);
  mesh.Quad(part.min, part.max, {a.x, b.y, b.x, a.y}, color);
}

}  // namespace engine
