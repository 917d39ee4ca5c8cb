#pragma once
// RoomMesh: gathers the room's plain shapes, each in its own colour, into one mesh drawn in one
// draw (vertex colours over one shared texture). Shapes are placed through `place` (a local frame
// set per shape); every face is wound to face along its normals, so a panel is seen only from its
// front. Texture coordinates point at the atlas's white patch unless a shape is given its own.

#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/mesh.h"

namespace scenes {

struct UvRect {
  glm::vec2 min{0}, max{0};
};

class RoomMesh {
 public:
  RoomMesh(std::string name, UvRect white);

  glm::mat4 place{1};  // local frame of the shapes added next

  // One rectangle: centre, half-axes u and v; faces along cross(u, v) unless `normal` is given.
  void Quad(glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec4 colour, const UvRect* uv = nullptr);
  // A rectangle facing along `normal`, its texture's left-to-right along u and bottom-to-top along v.
  void Card(glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec3 normal, glm::vec4 colour, const UvRect* uv = nullptr);
  // Any flat face of four corners (two may meet: a triangle), facing along `normal`.
  void Poly4(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal, glm::vec4 colour);
  // A box with its six faces (or without the bottom, which nobody sees).
  void Box(glm::vec3 centre, glm::vec3 size, glm::vec4 colour, bool bottom = false);
  // An upright cylinder or cone, from radius r0 at y0 to r1 at y1, with a top cap.
  void Cylinder(glm::vec3 base, float r0, float r1, float height, glm::vec4 colour, int sides = 12);
  // An ellipsoid; `rings` and `segments` set how round it is.
  void Ellipsoid(glm::vec3 centre, glm::vec3 radii, glm::vec4 colour, int rings = 5, int segments = 8);
  // A flat shape in the local xy plane facing -z: a rectangle with a round top (an arch), from
  // x -w/2..w/2, y 0 up to the spring line h, then a half circle of radius w/2.
  void ArchPanel(glm::vec3 base, float width, float height, glm::vec4 colour, int arcSteps = 10);
  // The frame round such an arch: a band of `band` width outside it, standing out by `depth`.
  void ArchFrame(glm::vec3 base, float width, float height, float band, float depth, glm::vec4 colour, int arcSteps = 10);
  // A horizontal disc facing up (rugs), or a ring between two radii.
  void Disc(glm::vec3 centre, float radius, glm::vec4 colour, int sides = 24);
  void Ring(glm::vec3 centre, float inner, float outer, glm::vec4 colour, int sides = 24);
  // A torus lying flat: a chandelier's hoop.
  void Hoop(glm::vec3 centre, float radius, float thickness, glm::vec4 colour, int sides = 16, int tube = 4);

  std::size_t Triangles() const { return mesh_->indices.size() / 3; }
  // Winds every face, recomputes the bounds and hands the mesh over.
  std::shared_ptr<engine::Mesh> Finish();

 private:
  std::uint32_t Vertex(glm::vec3 p, glm::vec3 n, glm::vec4 colour, glm::vec2 uv);
  glm::vec2 White() const { return (white_.min + white_.max) * 0.5f; }
  std::shared_ptr<engine::Mesh> mesh_;
  UvRect white_;
};

}  // namespace scenes
