/*
 * Draws a rounded rect as layers of the same soft-edged shape, emitted lip first, then rim, then
 * face. Populate turns pixel measures into rect units and picks the corner detail, and
 * RoundedShape builds each layer from quarter arcs that ArcOf keeps between calls. Hit tests the
 * same outline without the mesh. The arc cache is shared and has no lock, so drawing belongs on
 * one thread.
 */
#include "engine/ui/graphics/rounded_rect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// The unit normals of a quarter circle in `steps` steps, from +x to +y; kept per step count.
std::vector<glm::vec2>& ArcOf(int steps) {
  static std::vector<std::vector<glm::vec2>> arcs;
  // Growing the outer vector can move the arcs, so a returned reference must not be kept across a
  // later call with more steps.
  if (arcs.size() <= std::size_t(steps)) arcs.resize(std::size_t(steps) + 1);
  std::vector<glm::vec2>& arc = arcs[std::size_t(steps)];
  if (arc.empty())
    for (int s = 0; s <= steps; ++s) {
      const float a = static_cast<float>(s) / steps * glm::half_pi<float>();
      arc.push_back({std::cos(a), std::sin(a)});
    }
  return arc;
}

}  // namespace

// A fan from the centre fills the solid inside, and a strip of two triangles per step fades from
// it to the clear outer edge. With 8 steps a corner that is 36 vertex pairs plus the centre: 73
// vertices and 108 triangles.
void RoundedShape(UiMesh& mesh, const UiRect& rect, float radius, int cornerSteps, float feather, glm::vec2 uv,
                  glm::vec4 color) {
  if (rect.Empty() || color.a <= 0) return;
  // At most half the shorter side, so the corner centres can't pass each other.
  radius = std::clamp(radius, 0.f, std::min(rect.Width(), rect.Height()) * 0.5f);
  const float half = feather * 0.5f;
  // Counter-clockwise from the top right, matching the quarter turns applied to the normals below.
  const glm::vec2 centres[4] = {{rect.max.x - radius, rect.max.y - radius}, {rect.min.x + radius, rect.max.y - radius},
                                {rect.min.x + radius, rect.min.y + radius}, {rect.max.x - radius, rect.min.y + radius}};
  // The clear colour keeps the same rgb, so only alpha changes across the soft edge.
  const glm::u8vec4 solid = mesh.Pack(color), clear = mesh.Pack({color.r, color.g, color.b, 0});
  const std::uint32_t centre = mesh.PackedVertex(rect.Centre(), uv, solid);
  std::uint32_t first = 0, firstOut = 0, previous = 0, previousOut = 0;
  const int steps = std::max(1, cornerSteps);
  // The first corner's normals; each next corner turns them a quarter.
  std::vector<glm::vec2>& arc = ArcOf(steps);
  for (int corner = 0, n = 0; corner < 4; ++corner)
    for (int s = 0; s <= steps; ++s, ++n) {
      glm::vec2 normal = arc[std::size_t(s)];
      for (int q = 0; q < corner; ++q) normal = {-normal.y, normal.x};
      const glm::vec2 edge = centres[corner] + normal * radius;
      const std::uint32_t in = mesh.PackedVertex(edge - normal * half, uv, solid);
      const std::uint32_t out = mesh.PackedVertex(edge + normal * half, uv, clear);
      if (n == 0) {
        first = in, firstOut = out;
      } else {
        mesh.Triangle(centre, previous, in);
        mesh.Triangle(previous, previousOut, out);
        mesh.Triangle(previous, out, in);
      }
      previous = in, previousOut = out;
    }
  // Closes the outline by joining the last pair to the first.
  mesh.Triangle(centre, previous, first);
  mesh.Triangle(previous, previousOut, firstOut);
  mesh.Triangle(previous, firstOut, first);
}

// Enough steps a corner that no chord strays a quarter pixel from the arc, and no more than asked.
int StepsFor(float radiusPixels, int most) {
  if (radiusPixels <= 0.25f) return 1;
  // A chord spanning angle t strays r * (1 - cos(t / 2)) from its arc; this solves that for a
  // quarter pixel. A radius of 32 pixels gives about 0.25 radians, hence 7 steps. Radii up to a
  // quarter pixel returned earlier, which also avoids dividing by zero.
  const float perStep = 2 * std::acos(1 - 0.25f / radiusPixels);
  return std::clamp(int(std::ceil(glm::half_pi<float>() / perStep)), 1, std::max(1, most));
}

void RoundedRect::Populate(UiMesh& mesh, const UiRect& rect, UiContext& context) {
  mesh.SetTexture(context.white);
  const float feather = 1.f / std::max(context.pixelsPerUnit, 1e-3f);
  const int cornerSteps = StepsFor(radius * context.pixelsPerUnit, this->cornerSteps);
  const glm::vec4 fade{1, 1, 1, DrawColor().a};
  if (lipHeight > 0) {
    // y grows upwards, so the lip is the whole rect moved down, and only its lower part shows
    // below an opaque face.
    const UiRect lip{{rect.min.x, rect.min.y - lipHeight}, {rect.max.x, rect.max.y - lipHeight}};
    RoundedShape(mesh, lip, radius, cornerSteps, feather, context.whiteUv, lipColor * tint * fade);
  }
  UiRect face = rect;
  if (rimWidth > 0) {
    RoundedShape(mesh, rect, radius, cornerSteps, feather, context.whiteUv, rimColor * tint * fade);
    face = {rect.min + rimWidth, rect.max - rimWidth};
  }
  // Taking the rim off the radius keeps both curves about the same centres: 32 with a rim of 4
  // gives 28.
  RoundedShape(mesh, face, std::max(0.f, radius - rimWidth), cornerSteps, feather, context.whiteUv, DrawColor());
}

bool RoundedRect::Hit(glm::vec2 local, const UiRect& rect) const {
  if (!rect.Contains(local)) return false;
  const float r = std::clamp(radius, 0.f, std::min(rect.Width(), rect.Height()) * 0.5f);
  // The nearest point of the rect inset by the radius. On a 100 by 100 rect with radius 20, (2, 2)
  // lies about 25.5 from (20, 20) and misses, while (6, 6) lies about 19.8 away and hits.
  const glm::vec2 inner = glm::clamp(local, rect.min + r, rect.max - r);
  return glm::length(local - inner) <= r + 0.5f;
}

}  // namespace engine
