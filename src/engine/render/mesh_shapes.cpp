/*
 * Builds spheres, boxes, planes and quads as meshes centred on the origin. Each maker fills
 * positions, normals, uvs and indices without minding the winding, lets WindByNormals turn the
 * triangles that face inwards, and calls Changed() last so that the bounds match the finished
 * arrays. The flat shapes and the box are put together from AddFace rectangles.
 */
#include "engine/render/mesh_shapes.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {

// Needs a normal for every indexed vertex. It edits only the index list and does not call
// Changed(), which is left to the caller.
void WindByNormals(Mesh& mesh) {
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    auto& i = mesh.indices;
    const glm::vec3 a = mesh.positions[i[t]], b = mesh.positions[i[t + 1]], c = mesh.positions[i[t + 2]];
    // Only the sign of the dot product below counts, so the sum need not be normalised. A triangle
    // without area gives zero and stays as it is.
    const glm::vec3 n = mesh.normals[i[t]] + mesh.normals[i[t + 1]] + mesh.normals[i[t + 2]];
    // Left-handed: a face seen counter-clockwise has cross(b - a, c - a) pointing away from the eye.
    if (glm::dot(glm::cross(b - a, c - a), n) > 0) std::swap(i[t + 1], i[t + 2]);
  }
}

std::shared_ptr<Mesh> MakeSphere(float radius, int rings, int segments) {
  auto mesh = std::make_shared<Mesh>("Sphere");
  for (int r = 0; r <= rings; ++r) {
    const float v = float(r) / rings, theta = v * glm::pi<float>();
    // Runs to `segments` inclusive: the first and last column share positions but carry u = 0 and
    // u = 1, so the texture does not run backwards across the seam. The defaults give 17 * 25 =
    // 425 vertices.
    for (int s = 0; s <= segments; ++s) {
      const float u = float(s) / segments, phi = u * glm::two_pi<float>();
      const glm::vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
      mesh->positions.push_back(n * radius);
      mesh->normals.push_back(n);
      mesh->uvs.push_back({u, v});
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r < std::uint32_t(rings); ++r)
    for (std::uint32_t s = 0; s < std::uint32_t(segments); ++s) {
      // `a` and `b` are the same column on neighbouring rings. With 24 segments a row is 25 long,
      // so r = 1, s = 2 gives a = 27 and b = 52.
      const std::uint32_t a = r * row + s, b = a + row;
      // On the first ring `a` and `a + 1` both sit on the pole, so this triangle would have no
      // area; the next condition does the same for `b` and `b + 1` at the other pole.
      if (r != 0) mesh->indices.insert(mesh->indices.end(), {a, a + 1, b});
      if (r + 1 != std::uint32_t(rings)) mesh->indices.insert(mesh->indices.end(), {a + 1, b + 1, b});
    }
  WindByNormals(*mesh);
  mesh->Changed();
  return mesh;
}

namespace {
// Adds one rectangle: centre, two half-axes, and its outward normal.
void AddFace(Mesh& mesh, glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec3 normal) {
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  const glm::vec2 corners[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (const auto& c : corners) {
    // Maps corner values 0 and 1 to -1 and +1 along each half-axis. The uv flips y, so the +v edge
    // shows the top row of the texture.
    mesh.positions.push_back(centre + u * (c.x * 2 - 1) + v * (c.y * 2 - 1));
    mesh.normals.push_back(normal);
    mesh.uvs.push_back({c.x, 1 - c.y});
  }
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}
}  // namespace

std::shared_ptr<Mesh> MakeBox(glm::vec3 size) {
  auto mesh = std::make_shared<Mesh>("Box");
  const glm::vec3 h = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      // The two remaining axes in cyclic order span the face: axis 1 (y) takes u along z and v
      // along x. Both signs use the same u and v, so one face of each pair comes out wound inwards
      // until WindByNormals swaps it.
      glm::vec3 n(0), u(0), v(0);
      n[axis] = sign;
      u[(axis + 1) % 3] = h[(axis + 1) % 3];
      v[(axis + 2) % 3] = h[(axis + 2) % 3];
      AddFace(*mesh, n * h, u, v, n);
    }
  WindByNormals(*mesh);
  mesh->Changed();
  return mesh;
}

std::shared_ptr<Mesh> MakePlane(glm::vec2 size) {
  auto mesh = std::make_shared<Mesh>("Plane");
  AddFace(*mesh, {0, 0, 0}, {size.x * 0.5f, 0, 0}, {0, 0, size.y * 0.5f}, {0, 1, 0});
  WindByNormals(*mesh);
  mesh->Changed();
  return mesh;
}

std::shared_ptr<Mesh> MakeQuad(glm::vec2 size) {
  auto mesh = std::make_shared<Mesh>("Quad");
  AddFace(*mesh, {0, 0, 0}, {size.x * 0.5f, 0, 0}, {0, size.y * 0.5f, 0}, {0, 0, -1});
  WindByNormals(*mesh);
  mesh->Changed();
  return mesh;
}

}  // namespace engine
