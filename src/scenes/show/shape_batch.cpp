/*
 * Turns simple shapes into vertices and indices of one growing mesh, then hands that mesh to the
 * scene. Each shape method notes the next free vertex index, pushes its corners through Vertex,
 * which applies the placement matrix at once, and joins them by Triangle with indices counted from
 * that start. The four arrays are shared by all the shapes of a batch, so positions, normals and
 * colours must stay equally long. Shapes pay little heed to winding, which Make settles from the
 * normals. AddBatch makes a mesh from a batch and gives it an object, a renderer and one material.
 */
#include "scenes/show/shape_batch.h"

#include <cmath>
#include <tuple>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/transform.h"

namespace scenes::show {

// The casts keep the low byte after each shift: 0xff5f9e gives 0xff, then 0x5f out of 0xff5f, then
// 0x9e.
Rgba Hex(std::uint32_t rgb, std::uint8_t alpha) {
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), alpha};
}

// Blends alpha along with the colours. Adding 0.5 makes the truncating conversion round to
// nearest: 106 at 0.55 from 0 is 58.3, plus 0.5 is 58.8, stored as 58. Keep `t` within 0 to 1, as
// beyond it a channel can leave the byte's range.
Rgba Mix(Rgba a, Rgba b, float t) {
  return Rgba(glm::mix(glm::vec4(a), glm::vec4(b), t) + 0.5f);
}

// The rightmost factor acts on a point first, so scale and turn never move the position: with
// position (0, 1, 0) and scale 2, the point (0, 1, 0) lands at (0, 3, 0).
glm::mat4 At(glm::vec3 position, glm::vec3 euler, glm::vec3 scale) {
  return glm::translate(glm::mat4(1), position) * glm::mat4_cast(engine::QuatFromEuler(euler)) *
         glm::scale(glm::mat4(1), scale);
}

void ShapeBatch::Vertex(const glm::mat4& at, glm::vec3 p, glm::vec3 n, Rgba c) {
  positions_.push_back(glm::vec3(at * glm::vec4(p, 1)));
  // The inverse transpose keeps a normal at right angles to its surface under uneven scale, where
  // the plain matrix would tilt it. It also changes the length, hence the normalising; a length of
  // zero or NaN falls back to straight up.
  const glm::vec3 turned = glm::transpose(glm::inverse(glm::mat3(at))) * n;
  const float length = glm::length(turned);
  normals_.push_back(length > 0 ? turned / length : glm::vec3(0, 1, 0));
  colours_.push_back(c);
}

// Indices count from the start of the whole batch, so a shape must read Next() before it adds its
// vertices.
void ShapeBatch::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices_.insert(indices_.end(), {a, b, c});
}

void ShapeBatch::Box(const glm::mat4& at, glm::vec3 size, Rgba colour) {
  const glm::vec3 h = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.f, 1.f}) {
      // Each face has four vertices of its own, 24 for the box, because shared corners would need
      // one normal for three directions.
      glm::vec3 n(0);
      n[axis] = side;
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const std::uint32_t base = Next();
      for (int corner = 0; corner < 4; ++corner) {
        glm::vec3 p(0);
        p[axis] = side * h[axis];
        // Bit 0 of `corner` picks the side along u and bit 1 the side along v, so the way round
        // the face is 0, 1, 3, 2.
        p[u] = (corner & 1 ? 1.f : -1.f) * h[u];
        p[v] = (corner & 2 ? 1.f : -1.f) * h[v];
        Vertex(at, p, n, colour);
      }
      Triangle(base, base + 1, base + 3);
      Triangle(base, base + 3, base + 2);
    }
}

void ShapeBatch::Cylinder(const glm::mat4& at, float bottom, float top, float height, Rgba bottomColour, Rgba topColour,
                          int segments, bool open) {
  const std::uint32_t base = Next();
  // The wall's normal leans up as the radius shrinks: from 0.34 to 0.06 over 0.3 the slope is
  // about 0.93. `height` is the divisor and must not be zero.
  const float slope = (bottom - top) / height;
  // One column more than there are segments: the last repeats the first one's place, so the quads
  // need no wrap-around. Even offsets from `base` are the bottom rim, odd ones the top.
  for (int i = 0; i <= segments; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    const glm::vec3 dir(std::cos(a), 0, std::sin(a));
    const glm::vec3 n = glm::normalize(dir + glm::vec3(0, slope, 0));
    Vertex(at, dir * bottom, n, bottomColour);
    Vertex(at, dir * top + glm::vec3(0, height, 0), n, topColour);
  }
  for (int i = 0; i < segments; ++i) {
    const std::uint32_t a = base + 2 * static_cast<std::uint32_t>(i);
    Triangle(a, a + 1, a + 3);
    Triangle(a, a + 3, a + 2);
  }
  if (open) return;
  // Caps add fresh vertices, since their flat normals differ from the wall's at the same rim. A
  // radius of zero, a cone's tip, gets no cap.
  for (const auto& [radius, y, up, colour] :
       {std::tuple{bottom, 0.f, -1.f, bottomColour}, std::tuple{top, height, 1.f, topColour}}) {
    if (radius <= 0) continue;
    const std::uint32_t centre = Next();
    Vertex(at, {0, y, 0}, {0, up, 0}, colour);
    for (int i = 0; i <= segments; ++i) {
      const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
      Vertex(at, {std::cos(a) * radius, y, std::sin(a) * radius}, {0, up, 0}, colour);
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) Triangle(centre, centre + 1 + i, centre + 2 + i);
  }
}

void ShapeBatch::Ellipsoid(const glm::mat4& at, glm::vec3 radii, Rgba colour, int rings, int segments) {
  const std::uint32_t base = Next();
  for (int r = 0; r <= rings; ++r) {
    const float polar = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 unit(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a));
      // Dividing by the radii gives the true normal direction of a stretched sphere; Vertex brings
      // it to unit length. No radius may be zero.
      Vertex(at, unit * radii, unit / radii, colour);
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      const std::uint32_t a = base + r * row + s;
      // At either pole a whole row of vertices shares one point, so one triangle of each quad
      // would have no area and is left out. The default 8 rings and 12 segments give 168 triangles
      // instead of 192.
      if (r > 0) Triangle(a, a + 1, a + row);
      if (r + 1 < static_cast<std::uint32_t>(rings)) Triangle(a + 1, a + row + 1, a + row);
    }
}

void ShapeBatch::Torus(const glm::mat4& at, float major, float minor, Rgba colour, int segments, int sides) {
  const std::uint32_t base = Next();
  for (int s = 0; s <= segments; ++s) {
    const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    const glm::vec3 out(std::cos(a), 0, std::sin(a));
    for (int k = 0; k <= sides; ++k) {
      const float b = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(sides);
      // `n` runs from the tube's centre to its surface, so it serves both as the normal and, times
      // `minor`, as the offset.
      const glm::vec3 n = out * std::cos(b) + glm::vec3(0, std::sin(b), 0);
      Vertex(at, out * major + n * minor, n, colour);
    }
  }
  const auto row = static_cast<std::uint32_t>(sides + 1);
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(sides); ++k) {
      const std::uint32_t a = base + s * row + k;
      Triangle(a, a + row, a + row + 1);
      Triangle(a, a + row + 1, a + 1);
    }
}

void ShapeBatch::Card(const glm::mat4& at, glm::vec2 size, Rgba colour, Rgba bottomColour) {
  const glm::vec2 h = size * 0.5f;
  const std::uint32_t base = Next();
  Vertex(at, {-h.x, -h.y, 0}, {0, 0, -1}, bottomColour);
  Vertex(at, {h.x, -h.y, 0}, {0, 0, -1}, bottomColour);
  Vertex(at, {h.x, h.y, 0}, {0, 0, -1}, colour);
  Vertex(at, {-h.x, h.y, 0}, {0, 0, -1}, colour);
  Triangle(base, base + 1, base + 2);
  Triangle(base, base + 2, base + 3);
}

std::shared_ptr<engine::Mesh> ShapeBatch::Make(std::string name) const {
  auto mesh = std::make_shared<engine::Mesh>(std::move(name));
  mesh->positions = positions_;
  mesh->normals = normals_;
  mesh->colors = colours_;
  mesh->indices = indices_;
  // Needed because opposite box faces, and a cylinder's two caps, are indexed in the same turning
  // sense although their normals oppose.
  engine::WindByNormals(*mesh);
  mesh->Changed();
  return mesh;
}

engine::MeshRenderer& AddBatch(engine::SceneObject& parent, std::string name, const ShapeBatch& batch, const Finish& finish) {
  engine::SceneObject& object = engine::CreateObject(name, &parent);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  // `name` is moved from here, after the object took its copy; the material therefore reads its
  // name back from the mesh.
  renderer.mesh = batch.Make(std::move(name));
  auto material = std::make_shared<engine::Material>();
  material->name = renderer.mesh->name;
  material->gloss = finish.gloss;
  material->rim = finish.rim;
  // Additive implies unlit, and wins over `blend` when both are set.
  material->unlit = finish.unlit || finish.additive;
  if (finish.additive) {
    material->transparency = engine::Transparency::Additive;
    material->doubleSided = true;
  } else if (finish.blend) {
    material->transparency = engine::Transparency::Blend;
  }
  renderer.materials = {material};
  renderer.castsOutline = false;
  return renderer;
}

}  // namespace scenes::show
