#pragma once
// Inside navigation: what a NavMesh holds of Detour, and the conversions at its edge. Detour
// takes points as float[3] in the same axes as the engine; only the winding differs (see the
// build), so no point is mirrored.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/vec3.hpp>

#include "engine/navigation/nav_mesh.h"

namespace engine {

struct NavMesh::Detour {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;  // walkable polygons (flag 1), every area at cost 1
  // The grid puts the top of ground at the top of its cell, one cell height above a floor that
  // lies on a cell boundary, as level floors do; points leave the mesh lowered by it.
  float lift = 0;
  glm::vec3 Out(const float* p) const { return {p[0], p[1] - lift, p[2]}; }
  ~Detour();
};

namespace nav {
constexpr unsigned short kWalkableFlag = 1;
inline const float* Ptr(const glm::vec3& v) { return &v.x; }
inline glm::vec3 Vec(const float* p) { return {p[0], p[1], p[2]}; }
}  // namespace nav

}  // namespace engine
