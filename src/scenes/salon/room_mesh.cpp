/*
 * Grows a single mesh shape by shape: each method appends its corners through Vertex and lists
 * triangles by index. Vertex applies the current `place`, so the frame has to be set before a
 * shape is added and put back afterwards. Triangles are listed without care for their winding,
 * because Finish turns them to agree with the normals; the normal given to a face therefore
 * decides which side shows. Finish comes last, once all shapes are in.
 */
#include "scenes/salon/room_mesh.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

#include "engine/render/mesh_shapes.h"

namespace scenes {

RoomMesh::RoomMesh(std::string name, UvRect white) : mesh_(std::make_shared<engine::Mesh>(std::move(name))), white_(white) {}

// The upper 3x3 of `place` turns the normal, which holds for rotation, even scaling and a flip
// along an axis: the ceiling roses flip y, so their up normal becomes down. An uneven stretch
// would tilt slanted normals. Callers count on vertices added in a row having consecutive indices.
std::uint32_t RoomMesh::Vertex(glm::vec3 p, glm::vec3 n, glm::vec4 colour, glm::vec2 uv) {
  const auto index = static_cast<std::uint32_t>(mesh_->positions.size());
  mesh_->positions.push_back(glm::vec3(place * glm::vec4(p, 1)));
  mesh_->normals.push_back(glm::normalize(glm::mat3(place) * n));
  mesh_->uvs.push_back(uv);
  // Adding 0.5 turns the cut to whole numbers into rounding: 0.5 gives 127.5 + 0.5 = 128, and 1
  // gives 255.5, stored as 255.
  const glm::vec4 c = glm::clamp(colour, 0.f, 1.f) * 255.f + 0.5f;
  mesh_->colors.push_back(glm::u8vec4(c));
  return index;
}

// The order of u and v picks the side: z then x faces up, as on the floor, and x then z faces
// down, as on the ceiling. Neither may be zero, nor may they be parallel, or there is no normal to
// take.
void RoomMesh::Quad(glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec4 colour, const UvRect* uv) {
  Card(centre, u, v, glm::cross(u, v), colour, uv);
}

void RoomMesh::Card(glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec3 normal, glm::vec4 colour, const UvRect* uv) {
  const glm::vec3 n = glm::normalize(normal);
  const glm::vec2 lo = uv ? uv->min : White(), hi = uv ? uv->max : White();
  // Corners from (-u, -v) round; texture v runs down from the top edge (+v).
  const std::uint32_t a = Vertex(centre - u - v, n, colour, {lo.x, hi.y});
  const std::uint32_t b = Vertex(centre + u - v, n, colour, {hi.x, hi.y});
  const std::uint32_t c = Vertex(centre + u + v, n, colour, {hi.x, lo.y});
  const std::uint32_t d = Vertex(centre - u + v, n, colour, {lo.x, lo.y});
  mesh_->indices.insert(mesh_->indices.end(), {a, b, c, a, c, d});
}

// The corners must go round the edge, since the face is split along a to c. If two neighbours
// meet, one triangle has no area and the other is the shape.
void RoomMesh::Poly4(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal, glm::vec4 colour) {
  const glm::vec3 n = glm::normalize(normal);
  const std::uint32_t i = Vertex(a, n, colour, White());
  Vertex(b, n, colour, White());
  Vertex(c, n, colour, White());
  Vertex(d, n, colour, White());
  mesh_->indices.insert(mesh_->indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

void RoomMesh::Box(glm::vec3 centre, glm::vec3 size, glm::vec4 colour, bool bottom) {
  const glm::vec3 h = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.f, 1.f}) {
      if (axis == 1 && sign < 0 && !bottom) continue;
      glm::vec3 n(0), u(0), v(0);
      n[axis] = sign;
      u[(axis + 1) % 3] = h[(axis + 1) % 3];
      v[(axis + 2) % 3] = h[(axis + 2) % 3];
      // For +x the other two axes are y and z, whose cross product is +x already; for -x it points
      // the wrong way, so they are swapped.
      if (glm::dot(glm::cross(u, v), n) < 0) std::swap(u, v);
      Quad(centre + n * h, u, v, colour);
    }
}

void RoomMesh::Cylinder(glm::vec3 base, float r0, float r1, float height, glm::vec4 colour, int sides) {
  // Tips the side normals up when the shape narrows and down when it widens: 0.45 to 0.25 over a
  // height of 0.5 gives 0.4. The height must not be zero.
  const float slope = (r0 - r1) / height;
  const std::uint32_t top = Vertex(base + glm::vec3(0, height, 0), {0, 1, 0}, colour, White());
  // The last column repeats the first to close the wall. Each holds a foot, a top edge, and the
  // top edge again with an upward normal, which keeps the cap's rim sharp. 12 sides give 40
  // vertices and 36 triangles, with no bottom.
  for (int s = 0; s <= sides; ++s) {
    const float a = glm::two_pi<float>() * float(s) / float(sides);
    const glm::vec3 d{std::cos(a), 0, std::sin(a)};
    const glm::vec3 n = glm::normalize(d + glm::vec3(0, slope, 0));
    const std::uint32_t lo = Vertex(base + d * r0, n, colour, White());
    Vertex(base + d * r1 + glm::vec3(0, height, 0), n, colour, White());
    Vertex(base + d * r1 + glm::vec3(0, height, 0), {0, 1, 0}, colour, White());
    if (s > 0) {
      const std::uint32_t p = lo - 3;  // the previous column
      mesh_->indices.insert(mesh_->indices.end(), {p, lo, lo + 1, p, lo + 1, p + 1, top, p + 2, lo + 2});
    }
  }
}

void RoomMesh::Ellipsoid(glm::vec3 centre, glm::vec3 radii, glm::vec4 colour, int rings, int segments) {
  const auto first = static_cast<std::uint32_t>(mesh_->positions.size());
  for (int r = 0; r <= rings; ++r) {
    const float theta = glm::pi<float>() * float(r) / float(rings);
    for (int s = 0; s <= segments; ++s) {
      const float phi = glm::two_pi<float>() * float(s) / float(segments);
      const glm::vec3 unit{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
      // Dividing by the radii gives the true normal of a stretched sphere, so no radius may be
      // zero.
      Vertex(centre + unit * radii, glm::normalize(unit / radii), colour, White());
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r < std::uint32_t(rings); ++r)
    for (std::uint32_t s = 0; s < std::uint32_t(segments); ++s) {
      const std::uint32_t a = first + r * row + s, b = a + row;
      // At a pole the whole row shares one point, so the triangle with an edge there is left out:
      // 4 rings by 8 segments give 48 triangles, not 64.
      if (r != 0) mesh_->indices.insert(mesh_->indices.end(), {a, a + 1, b});
      if (r + 1 != std::uint32_t(rings)) mesh_->indices.insert(mesh_->indices.end(), {a + 1, b + 1, b});
    }
}

void RoomMesh::ArchPanel(glm::vec3 base, float width, float height, glm::vec4 colour, int arcSteps) {
  const float r = width * 0.5f;
  const glm::vec3 n{0, 0, -1};
  Quad(base + glm::vec3(0, height * 0.5f, 0), {r, 0, 0}, {0, height * 0.5f, 0}, colour);
  const glm::vec3 spring = base + glm::vec3(0, height, 0);
  const std::uint32_t centre = Vertex(spring, n, colour, White());
  for (int i = 0; i <= arcSteps; ++i) {
    const float a = glm::pi<float>() * float(i) / float(arcSteps);
    Vertex(spring + glm::vec3(std::cos(a) * r, std::sin(a) * r, 0), n, colour, White());
    if (i > 0) {
      const std::uint32_t v = centre + 1 + std::uint32_t(i);
      mesh_->indices.insert(mesh_->indices.end(), {centre, v - 1, v});
    }
  }
}

void RoomMesh::ArchFrame(glm::vec3 base, float width, float height, float band, float depth, glm::vec4 colour, int arcSteps) {
  const float r = width * 0.5f, out = r + band;
  const glm::vec3 front{0, 0, -depth};
  // The two legs: front faces and their inner sides.
  for (float side : {-1.f, 1.f}) {
    const float x = side * (r + band * 0.5f);
    Quad(base + glm::vec3(x, height * 0.5f, 0) + front, {band * 0.5f, 0, 0}, {0, height * 0.5f, 0}, colour);
    Quad(base + glm::vec3(side * r, height * 0.5f, -depth * 0.5f), {0, 0, depth * 0.5f}, {0, height * 0.5f, 0}, colour);
  }
  const glm::vec3 spring = base + glm::vec3(0, height, 0);
  // Each step has its own corners for the front and for the soffit, as the two need different
  // normals. With width 2 and band 0.2 the front runs from radius 1 to 1.2.
  for (int i = 0; i < arcSteps; ++i) {
    const float a0 = glm::pi<float>() * float(i) / float(arcSteps), a1 = glm::pi<float>() * float(i + 1) / float(arcSteps);
    const glm::vec3 d0{std::cos(a0), std::sin(a0), 0}, d1{std::cos(a1), std::sin(a1), 0};
    const std::uint32_t a = Vertex(spring + d0 * r + front, {0, 0, -1}, colour, White());
    Vertex(spring + d0 * out + front, {0, 0, -1}, colour, White());
    Vertex(spring + d1 * out + front, {0, 0, -1}, colour, White());
    Vertex(spring + d1 * r + front, {0, 0, -1}, colour, White());
    mesh_->indices.insert(mesh_->indices.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
    // The soffit under the arch, facing in toward its centre.
    const std::uint32_t s = Vertex(spring + d0 * r, -d0, colour, White());
    Vertex(spring + d0 * r + front, -d0, colour, White());
    Vertex(spring + d1 * r + front, -d1, colour, White());
    Vertex(spring + d1 * r, -d1, colour, White());
    mesh_->indices.insert(mesh_->indices.end(), {s, s + 1, s + 2, s, s + 2, s + 3});
  }
}

void RoomMesh::Disc(glm::vec3 centre, float radius, glm::vec4 colour, int sides) {
  const std::uint32_t c = Vertex(centre, {0, 1, 0}, colour, White());
  for (int s = 0; s <= sides; ++s) {
    const float a = glm::two_pi<float>() * float(s) / float(sides);
    Vertex(centre + glm::vec3(std::cos(a), 0, std::sin(a)) * radius, {0, 1, 0}, colour, White());
    // Rim point s sits at c + 1 + s, so this joins the centre to the previous rim point and the
    // present one.
    if (s > 0) mesh_->indices.insert(mesh_->indices.end(), {c, c + std::uint32_t(s), c + std::uint32_t(s) + 1});
  }
}

void RoomMesh::Ring(glm::vec3 centre, float inner, float outer, glm::vec4 colour, int sides) {
  const auto first = static_cast<std::uint32_t>(mesh_->positions.size());
  for (int s = 0; s <= sides; ++s) {
    const float a = glm::two_pi<float>() * float(s) / float(sides);
    const glm::vec3 d{std::cos(a), 0, std::sin(a)};
    Vertex(centre + d * inner, {0, 1, 0}, colour, White());
    Vertex(centre + d * outer, {0, 1, 0}, colour, White());
    if (s > 0) {
      // Vertices come in inner and outer pairs: a0 starts the previous pair, a0 + 2 the present
      // one.
      const std::uint32_t a0 = first + std::uint32_t(s - 1) * 2;
      mesh_->indices.insert(mesh_->indices.end(), {a0, a0 + 1, a0 + 3, a0, a0 + 3, a0 + 2});
    }
  }
}

void RoomMesh::Hoop(glm::vec3 centre, float radius, float thickness, glm::vec4 colour, int sides, int tube) {
  const auto first = static_cast<std::uint32_t>(mesh_->positions.size());
  for (int s = 0; s <= sides; ++s) {
    const float a = glm::two_pi<float>() * float(s) / float(sides);
    const glm::vec3 d{std::cos(a), 0, std::sin(a)};
    for (int t = 0; t <= tube; ++t) {
      const float b = glm::two_pi<float>() * float(t) / float(tube);
      const glm::vec3 n = d * std::cos(b) + glm::vec3(0, std::sin(b), 0);
      Vertex(centre + d * radius + n * thickness, n, colour, White());
    }
  }
  const auto row = static_cast<std::uint32_t>(tube + 1);
  for (std::uint32_t s = 0; s < std::uint32_t(sides); ++s)
    for (std::uint32_t t = 0; t < std::uint32_t(tube); ++t) {
      const std::uint32_t a = first + s * row + t, b = a + row;
      mesh_->indices.insert(mesh_->indices.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
}

std::shared_ptr<engine::Mesh> RoomMesh::Finish() {
  // Winding needs all normals and indices in place, and Changed follows so that it comes after the
  // last edit. The mesh stays shared with this object, so a shape added later would go in unwound.
  engine::WindByNormals(*mesh_);
  mesh_->Changed();
  return mesh_;
}

}  // namespace scenes
