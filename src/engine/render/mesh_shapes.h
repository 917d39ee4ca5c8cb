#pragma once
// Plain meshes made in code: for flat or boxy things (floors, walls, cards) and for tests.
// Each has normals and uvs, and front faces that wind counter-clockwise seen from outside.

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/mesh.h"

namespace engine {

// A UV sphere around the origin; `rings` >= 2, `segments` >= 3.
std::shared_ptr<Mesh> MakeSphere(float radius, int rings = 16, int segments = 24);
// A box around the origin with faces of their own (hard edges).
std::shared_ptr<Mesh> MakeBox(glm::vec3 size);
// A flat rectangle in the xz plane around the origin, facing +y.
std::shared_ptr<Mesh> MakePlane(glm::vec2 size);
// A flat rectangle in the xy plane around the origin, facing -z (towards a camera looking +z).
std::shared_ptr<Mesh> MakeQuad(glm::vec2 size);

// Reorders each triangle so that it faces the way its vertex normals point.
void WindByNormals(Mesh& mesh);

}  // namespace engine
