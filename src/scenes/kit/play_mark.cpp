/*
 * Draws a rounded triangle as a mesh with soft edges. Populate fits the triangle to the rect and
 * calls RoundedPolygon twice, first for the grown outline and then for the face on top.
 * RoundedPolygon traces a ring of points around the corners, fills it from the centroid and adds a
 * fading band along the edge. Both calls use the white texel, so vertex colours alone decide what
 * shows.
 */
#include "scenes/kit/play_mark.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace scenes::kit {
namespace {

constexpr int kArcSteps = 6;

// Walking counter-clockwise, outside is on the right: an edge along {1, 0} gives {0, -1}. The
// points must differ, as a zero length has no direction.
glm::vec2 OutwardNormal(glm::vec2 from, glm::vec2 to) {
  const glm::vec2 d = glm::normalize(to - from);
  return {d.y, -d.x};
}

}  // namespace

void RoundedPolygon(engine::UiMesh& mesh, std::span<const glm::vec2> corners, float radius, float grow, float feather,
                    glm::vec2 uv, glm::vec4 colour) {
  const std::size_t n = corners.size();
  if (n < 3 || colour.a <= 0) return;
  // The outline: an arc about each corner's inset centre, from the normal of the edge coming in
  // to the normal of the edge going out.
  std::vector<glm::vec2> ring, normals;
  glm::vec2 centroid{0};
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 p = corners[i], prev = corners[(i + n - 1) % n], next = corners[(i + 1) % n];
    const glm::vec2 in = OutwardNormal(prev, p), out = OutwardNormal(p, next);
    const glm::vec2 m = in + out;
    // Puts the centre `radius` inside both edges. At corner {10, 0} of a square with radius 2, the
    // normals {0, -1} and {1, 0} sum to {1, -1}, giving {8, 2}. The small floor avoids dividing by
    // zero when the edges fold back on each other.
    const glm::vec2 centre = p - m * (2 * radius / std::max(glm::dot(m, m), 1e-6f));
    float a0 = std::atan2(in.y, in.x), a1 = std::atan2(out.y, out.x);
    // atan2 wraps at half a turn. A sweep from 150 to -150 degrees becomes 150 to 210, so the arc
    // goes round the outside of the corner and not back through the shape.
    if (a1 < a0) a1 += glm::two_pi<float>();
    for (int s = 0; s <= kArcSteps; ++s) {
      const float a = a0 + (a1 - a0) * static_cast<float>(s) / kArcSteps;
      const glm::vec2 normal{std::cos(a), std::sin(a)};
      // Only the radius grows while the centre stays, so the edge moves out evenly all round.
      ring.push_back(centre + normal * (radius + grow));
      normals.push_back(normal);
    }
    centroid += p;
  }
  centroid /= static_cast<float>(n);
  const float half = feather * 0.5f;
  // The same colour at zero alpha, so the edge fades without shifting towards black.
  const glm::vec4 clear{colour.r, colour.g, colour.b, 0};
  const std::uint32_t c = mesh.Vertex(centroid, uv, colour);
  std::vector<std::uint32_t> inner, outer;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    inner.push_back(mesh.Vertex(ring[i] - normals[i] * half, uv, colour));
    outer.push_back(mesh.Vertex(ring[i] + normals[i] * half, uv, clear));
  }
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const std::size_t j = (i + 1) % ring.size();
    // A fan from the centroid covers the shape only because it is convex. The play triangle has 3
    // x 7 ring points, so it takes 43 vertices and 63 triangles.
    mesh.Triangle(c, inner[i], inner[j]);
    mesh.Triangle(inner[i], outer[i], outer[j]);
    mesh.Triangle(inner[i], outer[j], inner[j]);
  }
}

void PlayMark::Populate(engine::UiMesh& mesh, const engine::UiRect& rect, engine::UiContext& context) {
  if (rect.Empty()) return;
  // An equilateral triangle (as wide as 0.87 of its height), a little right of centre, where
  // the eye puts its middle.
  const float h = std::min(rect.Height(), rect.Width() / 0.87f), w = h * 0.87f;
  const glm::vec2 c = rect.Centre();
  // The triangle's centre of mass lies w/6 left of the middle of its box, and this shift makes up
  // half of that.
  const float left = c.x - w / 2 + w / 12;
  const glm::vec2 corners[3] = {{left, c.y - h / 2}, {left + w, c.y}, {left, c.y + h / 2}};
  // One window pixel in rect units, with a floor against a zero scale.
  const float feather = 1.f / std::max(context.pixelsPerUnit, 1e-3f);
  mesh.SetTexture(context.white);
  // A quarter of the height is less than the triangle's inner circle radius, about 0.29 of it, so
  // the arc centres stay inside.
  const float r = std::min(rounding, h / 4);
  const float alpha = DrawColor().a;
  if (outline > 0)
    RoundedPolygon(mesh, corners, r, outline, feather, context.whiteUv,
                   {glm::vec3(outlineColour * tint), outlineColour.a * alpha});
  RoundedPolygon(mesh, corners, r, 0, feather, context.whiteUv, DrawColor());
}

}  // namespace scenes::kit
