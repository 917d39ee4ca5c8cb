// NavMesh: the queries: nearest point, path as corners, random point.
#include <glm/geometric.hpp>

#include "engine/core/random.h"
#include "engine/navigation/nav_detour.h"

namespace engine {
namespace {

constexpr int kMaxPathPolygons = 512;

float RandomFraction() { return Random::Shared().Value(); }

// The nearest walkable polygon within `half` of `point`, and the nearest point on it; 0 for none.
dtPolyRef Nearest(const NavMesh::Detour& d, const glm::vec3& point, const glm::vec3& half, glm::vec3& on) {
  dtPolyRef ref = 0;
  float at[3];
  if (dtStatusFailed(d.query->findNearestPoly(nav::Ptr(point), nav::Ptr(half), &d.filter, &ref, at))) return 0;
  if (ref) on = d.Out(at);
  return ref;
}

}  // namespace

NavMesh::~NavMesh() = default;

float NavPath::Length() const {
  float length = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

int NavMesh::PolygonCount() const {
  const dtNavMesh* mesh = native_->mesh;
  int count = 0;
  for (int i = 0; i < mesh->getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh->getTile(i); tile && tile->header) count += tile->header->polyCount;
  return count;
}

std::optional<glm::vec3> NavMesh::NearestPoint(const glm::vec3& point, float maxDistance) const {
  if (!(maxDistance >= 0)) return std::nullopt;
  glm::vec3 on;
  if (!Nearest(*native_, point, glm::vec3(maxDistance), on)) return std::nullopt;
  // The search box holds the corners of a cube; only its inscribed ball is within reach.
  if (glm::distance(on, point) > maxDistance) return std::nullopt;
  return on;
}

NavPath NavMesh::FindPath(const glm::vec3& from, const glm::vec3& to) const {
  const Detour& d = *native_;
  const glm::vec3 half(kReach, settings_.agentHeight, kReach);
  NavPath path;
  glm::vec3 start, end;
  const dtPolyRef startRef = Nearest(d, from, half, start), endRef = Nearest(d, to, half, end);
  if (!startRef || !endRef) return path;
  dtPolyRef polys[kMaxPathPolygons];
  int count = 0;
  start.y += d.lift;  // back onto the mesh as Detour has it
  end.y += d.lift;
  const dtStatus found = d.query->findPath(startRef, endRef, nav::Ptr(start), nav::Ptr(end), &d.filter, polys, &count,
                                           kMaxPathPolygons);
  if (dtStatusFailed(found) || count == 0) return path;
  // A path that stops short ends at the point of its last polygon nearest to the goal.
  glm::vec3 goal = end;
  if (polys[count - 1] != endRef) {
    float closest[3];
    if (dtStatusFailed(d.query->closestPointOnPoly(polys[count - 1], nav::Ptr(end), closest, nullptr))) return path;
    goal = nav::Vec(closest);
  }
  float corners[kMaxPathPolygons * 3];
  int cornerCount = 0;
  if (dtStatusFailed(d.query->findStraightPath(nav::Ptr(start), nav::Ptr(goal), polys, count, corners, nullptr,
                                               nullptr, &cornerCount, kMaxPathPolygons)))
    return path;
  path.corners.reserve(std::size_t(cornerCount));
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back(d.Out(&corners[3 * i]));
  const bool partial = polys[count - 1] != endRef || dtStatusDetail(found, DT_PARTIAL_RESULT);
  path.status = partial ? PathStatus::Partial : PathStatus::Complete;
  return path;
}

std::optional<glm::vec3> NavMesh::RandomPoint() const {
  dtPolyRef ref = 0;
  float at[3];
  if (dtStatusFailed(native_->query->findRandomPoint(&native_->filter, RandomFraction, &ref, at)) || !ref)
    return std::nullopt;
  return native_->Out(at);
}

}  // namespace engine
