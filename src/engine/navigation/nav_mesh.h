#pragma once
// NavMesh: the walkable surface of a level, built at run time from its triangles for agents of
// one radius and height, and the queries on it. Built once, then read only; queries are const
// but share one search buffer, so use a mesh from the main thread only.
//
// Geometry is in world space with the engine's winding (a front face is counter-clockwise seen
// from outside). A triangle is walkable when its front faces within `maxSlope` degrees of up and
// it has `agentHeight` of room above it; walkable ground is kept `agentRadius` away from walls and
// from anything taller than `maxClimb`, so a point on the mesh is a place an agent's centre can be.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/mesh.h"

namespace engine {

struct NavMeshSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float maxClimb = 0.4f;   // a step an agent walks up
  float maxSlope = 45.0f;  // degrees
  float cellSize = 0.1f;   // the grid the ground is sampled on, across
  float cellHeight = 0.05f;
  float minRegionArea = 1.0f;  // square units; walkable islands smaller than this are dropped
};

struct NavGeometry {
  std::vector<glm::vec3> positions;
  std::vector<std::uint32_t> indices;  // triangles
};

enum class PathStatus { Complete, Partial, Invalid };

struct NavPath {
  PathStatus status = PathStatus::Invalid;
  // From the start, pulled onto the mesh, to the end (or, when Partial, the reachable place
  // nearest to it); each corner on the mesh.
  std::vector<glm::vec3> corners;
  float Length() const;
};

class NavMesh {
 public:
  // Throws std::runtime_error, saying why, when the geometry has no triangle or an index out of
  // range, when a settings value is not positive, or when no walkable ground is left.
  static std::shared_ptr<NavMesh> Build(const NavGeometry& geometry, const NavMeshSettings& settings);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  const NavMeshSettings& Settings() const { return settings_; }
  int PolygonCount() const;
  const Bounds& WorldBounds() const { return bounds_; }

  // The point of the mesh nearest to `point`, when one lies within `maxDistance` of it.
  std::optional<glm::vec3> NearestPoint(const glm::vec3& point, float maxDistance) const;
  // A path between the points of the mesh nearest to `from` and to `to` (each found within
  // kReach across and an agent's height up or down); Invalid without corners when either has none.
  NavPath FindPath(const glm::vec3& from, const glm::vec3& to) const;
  // A point of the mesh, drawn from the engine's random source, evenly by area; empty on failure.
  std::optional<glm::vec3> RandomPoint() const;

  static constexpr float kReach = 2.0f;

  struct Detour;  // the built mesh and its query object, for the crowd
  Detour& Native() const { return *native_; }

 private:
  NavMesh() = default;
  NavMeshSettings settings_;
  Bounds bounds_;
  std::unique_ptr<Detour> native_;
};

}  // namespace engine
