/*
 * Draws a circle's rim as a strip of spokes with four vertices each. Neighbouring spokes are
 * joined by three bands: a soft outer edge, the solid rim and a soft inner edge.
 */
#include "scenes/kit/ring.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace scenes::kit {

void RingShape::Populate(engine::UiMesh& mesh, const engine::UiRect& rect, engine::UiContext& context) {
  const float outer = std::min(rect.Width(), rect.Height()) / 2;
  const glm::vec4 c = DrawColor();
  if (outer <= 0 || width <= 0 || c.a <= 0) return;
  const float feather = 1.f / std::max(context.pixelsPerUnit, 1e-3f), half = feather / 2;
  // A width beyond the radius stops at the centre.
  const float inner = std::max(0.f, outer - width);
  // Four circles: clear, solid, solid, clear, from the outside in.
  const float radii[4] = {outer + half, outer - half, inner + half, std::max(0.f, inner - half)};
  const float alphas[4] = {0, 1, 1, 0};
  // About one segment per two window pixels of the rim, so large rings stay round.
  const int segments = std::clamp(static_cast<int>(outer * context.pixelsPerUnit / 2), 24, 160);
  mesh.SetTexture(context.white);
  const glm::vec2 centre = rect.Centre();
  std::uint32_t first = 0;
  // Runs one spoke past the last segment, repeating the first position to close the ring. An outer
  // radius of 100 at one pixel per unit gives 50 segments, 51 spokes and 204 vertices.
  for (int s = 0; s <= segments; ++s) {
    const float a = glm::two_pi<float>() * static_cast<float>(s) / segments;
    const glm::vec2 d{std::cos(a), std::sin(a)};
    const std::uint32_t base = mesh.Vertex(centre + d * radii[0], context.whiteUv, {glm::vec3(c), 0});
    // The triangles below reach these as base + k, so the four vertices of a spoke must be added
    // in a row.
    for (int k = 1; k < 4; ++k) mesh.Vertex(centre + d * radii[k], context.whiteUv, {glm::vec3(c), c.a * alphas[k]});
    if (s > 0)
      for (std::uint32_t k = 0; k < 3; ++k) {
        mesh.Triangle(first + k, base + k, base + k + 1);
        mesh.Triangle(first + k, base + k + 1, first + k + 1);
      }
    first = base;
  }
}

}  // namespace scenes::kit
