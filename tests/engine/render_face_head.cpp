#include "engine/render_face_head.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/mesh_shapes.h"

namespace face_head {
namespace {

constexpr glm::vec3 kCentre{0, 1.72f, 0};  // inside skull and jaw both: the head is star-shaped from it
constexpr int kRings = 96, kSegments = 128;

float Ellipsoid(glm::vec3 p, glm::vec3 r) {
  const float k0 = glm::length(p / r), k1 = glm::length(p / (r * r));
  return k0 * (k0 - 1) / k1;
}

float SmoothMin(float a, float b, float k) {
  const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
  return b + (a - b) * h - k * h * (1 - h);
}

// Skull and jaw, the jaw forward towards -z.
float Field(glm::vec3 p) {
  return SmoothMin(Ellipsoid(p - glm::vec3(0, 1.77f, 0), {0.2f, 0.2f, 0.19f}),
                   Ellipsoid(p - glm::vec3(0, 1.66f, -0.045f), {0.125f, 0.105f, 0.125f}), 0.05f);
}

glm::vec3 Gradient(glm::vec3 p) {
  constexpr float e = 1e-4f;
  return glm::normalize(glm::vec3(Field(p + glm::vec3(e, 0, 0)) - Field(p - glm::vec3(e, 0, 0)),
                                  Field(p + glm::vec3(0, e, 0)) - Field(p - glm::vec3(0, e, 0)),
                                  Field(p + glm::vec3(0, 0, e)) - Field(p - glm::vec3(0, 0, e))));
}

// Where the ray from the centre along `d` leaves the field.
glm::vec3 Surface(glm::vec3 d) {
  float inside = 0, outside = 0.5f;
  for (int i = 0; i < 40; ++i) {
    const float mid = (inside + outside) / 2;
    (Field(kCentre + d * mid) < 0 ? inside : outside) = mid;
  }
  return kCentre + d * inside;
}

// A sphere's topology laid on the field's surface, `lift` off it along the normals.
std::shared_ptr<engine::Mesh> OnSurface(float lift) {
  auto mesh = engine::MakeSphere(1, kRings, kSegments);
  for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
    const glm::vec3 p = Surface(mesh->positions[i]);
    mesh->normals[i] = Gradient(p);
    mesh->positions[i] = p + mesh->normals[i] * lift;
  }
  return mesh;
}

}  // namespace

std::shared_ptr<engine::Mesh> MakeHead() {
  auto mesh = OnSurface(0);
  mesh->name = "Head";
  mesh->Changed();
  return mesh;
}

std::shared_ptr<engine::Mesh> MakeFaceShell() {
  auto mesh = OnSurface(0.0015f);
  mesh->name = "Face";
  for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
    const glm::vec3 p = mesh->positions[i];
    mesh->uvs[i] = {(p.x + kFaceWidth / 2) / kFaceWidth, (kFaceTop - p.y) / kFaceHeight};
  }
  // Keep the front triangles inside the picture's window, so that it never repeats.
  std::vector<std::uint32_t> kept;
  for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
    bool inside = true;
    for (std::size_t k = 0; k < 3; ++k) {
      const std::uint32_t v = mesh->indices[t + k];
      const glm::vec2 uv = mesh->uvs[v];
      inside = inside && mesh->normals[v].z < 0 && uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;
    }
    if (inside) kept.insert(kept.end(), mesh->indices.begin() + long(t), mesh->indices.begin() + long(t) + 3);
  }
  mesh->indices = std::move(kept);
  mesh->Changed();
  return mesh;
}

}  // namespace face_head
