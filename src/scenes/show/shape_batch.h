#pragma once
// ShapeBatch: plain shapes (boxes, tapered cylinders, ellipsoids, tori, cards) gathered into one
// vertex-coloured mesh, so that the many small things of a place draw in one call. Each shape is
// placed by a matrix (At) and coloured as a whole; smooth shapes get smooth normals, boxes hard
// edges. The mesh is wound by its normals. A batch touches no engine state; AddBatch is for the
// main thread.

#include <cstdint>
#include <memory>
#include <string>

#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/mesh.h"

namespace engine {
class SceneObject;
class MeshRenderer;
}  // namespace engine

namespace scenes::show {

using Rgba = glm::u8vec4;
Rgba Hex(std::uint32_t rgb, std::uint8_t alpha = 255);
Rgba Mix(Rgba a, Rgba b, float t);

// Placement: translate, then turn (degrees, z then x then y, as the engine turns), then scale.
glm::mat4 At(glm::vec3 position, glm::vec3 euler = glm::vec3(0), glm::vec3 scale = glm::vec3(1));

class ShapeBatch {
 public:
  // A box centred on the placement's origin.
  void Box(const glm::mat4& at, glm::vec3 size, Rgba colour);
  // A cylinder standing on the origin, up to `height`, its radius going from `bottom` to `top`
  // (a cone when `top` is 0). Caps close it unless `open`.
  void Cylinder(const glm::mat4& at, float bottom, float top, float height, Rgba colour, int segments = 16,
                bool open = false) {
    Cylinder(at, bottom, top, height, colour, colour, segments, open);
  }
  // The same, its colour going from `bottomColour` to `topColour` (light shafts, fades).
  void Cylinder(const glm::mat4& at, float bottom, float top, float height, Rgba bottomColour, Rgba topColour,
                int segments, bool open);
  // An ellipsoid round the origin.
  void Ellipsoid(const glm::mat4& at, glm::vec3 radii, Rgba colour, int rings = 8, int segments = 12);
  // A ring round the y axis: `major` to the tube's centre, `minor` the tube's radius.
  void Torus(const glm::mat4& at, float major, float minor, Rgba colour, int segments = 24, int sides = 8);
  // A flat card in the xy plane round the origin, facing -z; its lower edge takes `bottomColour`.
  void Card(const glm::mat4& at, glm::vec2 size, Rgba colour, Rgba bottomColour);
  void Card(const glm::mat4& at, glm::vec2 size, Rgba colour) { Card(at, size, colour, colour); }

  std::size_t Triangles() const { return indices_.size() / 3; }
  bool Empty() const { return indices_.empty(); }
  std::shared_ptr<engine::Mesh> Make(std::string name) const;

 private:
  void Vertex(const glm::mat4& at, glm::vec3 p, glm::vec3 n, Rgba c);
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  std::uint32_t Next() const { return static_cast<std::uint32_t>(positions_.size()); }

  std::vector<glm::vec3> positions_, normals_;
  std::vector<Rgba> colours_;
  std::vector<std::uint32_t> indices_;
};

struct Finish {
  float gloss = 0.2f;
  float rim = 0.25f;
  bool unlit = false;
  bool additive = false;  // light shafts and glows: added, double-sided, unlit
  bool blend = false;     // see-through by the vertex colours' alpha, lit
};

// A child `name` of `parent` drawing `batch` with a white material of `finish` (the vertex
// colours give the colours). Returns its renderer.
engine::MeshRenderer& AddBatch(engine::SceneObject& parent, std::string name, const ShapeBatch& batch,
                               const Finish& finish = {});

}  // namespace scenes::show
