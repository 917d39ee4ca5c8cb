// NavMesh: the build, from triangles through a voxel grid to one tile of Detour polygons.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include "engine/navigation/nav_detour.h"

namespace engine {
namespace {

constexpr int kVertsPerPolygon = 6;
constexpr float kMaxEdgeLength = 12.0f;  // world units
constexpr float kMaxEdgeError = 1.3f;    // cells
constexpr float kMergeRegionArea = 20.0f;  // square units
constexpr int kSearchNodes = 2048;
constexpr const char* kNoGround = "navigation mesh: no walkable ground";

template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

void Check(bool ok, const char* step) {
  if (!ok) throw std::runtime_error(fmt::format("navigation mesh: {} failed", step));
}

void Validate(const NavGeometry& g, const NavMeshSettings& s) {
  if (g.indices.size() < 3 || g.indices.size() % 3 != 0)
    throw std::runtime_error(fmt::format("navigation mesh: {} indices do not make triangles", g.indices.size()));
  for (std::uint32_t i : g.indices)
    if (i >= g.positions.size())
      throw std::runtime_error(fmt::format("navigation mesh: index {} past {} positions", i, g.positions.size()));
  for (float v : {s.agentRadius, s.agentHeight, s.cellSize, s.cellHeight, s.maxSlope})
    if (!(v > 0)) throw std::runtime_error("navigation mesh: radius, height, cell sizes and slope must be positive");
}

}  // namespace

NavMesh::Detour::~Detour() {
  dtFreeNavMeshQuery(query);
  dtFreeNavMesh(mesh);
}

std::shared_ptr<NavMesh> NavMesh::Build(const NavGeometry& geometry, const NavMeshSettings& s) {
  Validate(geometry, s);
  const float* verts = &geometry.positions[0].x;
  const int nv = static_cast<int>(geometry.positions.size());
  const int nt = static_cast<int>(geometry.indices.size() / 3);
  // Recast takes a face to point up when cross(b - a, c - a) does, the engine when it points down
  // (left-handed): each triangle is handed over wound the other way.
  std::vector<int> tris(geometry.indices.size());
  for (std::size_t t = 0; t < tris.size(); t += 3) {
    tris[t] = int(geometry.indices[t]);
    tris[t + 1] = int(geometry.indices[t + 2]);
    tris[t + 2] = int(geometry.indices[t + 1]);
  }

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  cfg.walkableHeight = int(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = int(std::floor(s.maxClimb / cfg.ch));
  cfg.walkableRadius = int(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = int(kMaxEdgeLength / cfg.cs);
  cfg.maxSimplificationError = kMaxEdgeError;
  cfg.minRegionArea = int(s.minRegionArea / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = int(kMergeRegionArea / (cfg.cs * cfg.cs));
  cfg.maxVertsPerPoly = kVertsPerPolygon;
  cfg.detailSampleDist = 6 * cfg.cs;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(verts, nv, cfg.bmin, cfg.bmax);
  for (int axis : {0, 2}) cfg.bmax[axis] = std::max(cfg.bmax[axis], cfg.bmin[axis] + cfg.cs);  // one cell at least
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  Check(solid && rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch), "the grid");
  std::vector<unsigned char> areas(std::size_t(nt), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, tris.data(), nt, areas.data());
  if (std::find(areas.begin(), areas.end(), RC_WALKABLE_AREA) == areas.end()) throw std::runtime_error(kNoGround);
  Check(rcRasterizeTriangles(&ctx, verts, nv, tris.data(), areas.data(), nt, *solid, cfg.walkableClimb), "rasterising");
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
  Check(chf && rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf), "compacting");
  solid.reset();
  Check(rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf), "keeping clear of walls");
  Check(rcBuildDistanceField(&ctx, *chf), "the distance field");
  Check(rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea), "regions");
  Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  Check(contours && rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours), "contours");
  Owned<rcPolyMesh, rcFreePolyMesh> poly(rcAllocPolyMesh());
  Check(poly && rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly), "polygons");
  if (poly->npolys == 0) throw std::runtime_error(kNoGround);
  Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
  Check(detail && rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail),
        "detail heights");
  for (int i = 0; i < poly->npolys; ++i) poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? nav::kWalkableFlag : 0;

  dtNavMeshCreateParams p{};
  p.verts = poly->verts;
  p.vertCount = poly->nverts;
  p.polys = poly->polys;
  p.polyAreas = poly->areas;
  p.polyFlags = poly->flags;
  p.polyCount = poly->npolys;
  p.nvp = poly->nvp;
  p.detailMeshes = detail->meshes;
  p.detailVerts = detail->verts;
  p.detailVertsCount = detail->nverts;
  p.detailTris = detail->tris;
  p.detailTriCount = detail->ntris;
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.maxClimb;
  rcVcopy(p.bmin, poly->bmin);
  rcVcopy(p.bmax, poly->bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  Check(dtCreateNavMeshData(&p, &data, &size), "packing the tile (too many vertices for one tile?)");

  std::shared_ptr<NavMesh> out(new NavMesh);
  out->settings_ = s;
  out->bounds_ = {nav::Vec(poly->bmin), nav::Vec(poly->bmax)};
  out->native_ = std::make_unique<Detour>();
  Detour& d = *out->native_;
  d.mesh = dtAllocNavMesh();
  if (!d.mesh || dtStatusFailed(d.mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    throw std::runtime_error("navigation mesh: the tile did not load");
  }
  d.query = dtAllocNavMeshQuery();
  Check(d.query && dtStatusSucceed(d.query->init(d.mesh, kSearchNodes)), "the query set-up");
  d.filter.setIncludeFlags(nav::kWalkableFlag);
  d.filter.setExcludeFlags(0);
  d.lift = cfg.ch;
  return out;
}

}  // namespace engine
