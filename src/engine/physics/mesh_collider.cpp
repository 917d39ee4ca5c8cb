// MeshCollider: a fixed triangle mesh (floors, walls, counters) from a render mesh.
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Leave has to run here because ~Collider runs only after triangles_ is gone; the Leave in that
// destructor then finds joined_ false and returns.
MeshCollider::~MeshCollider() {
  // The shape reads the triangles: it must go first.
  Leave();
  if (world_) world_->Delist(*this);
}

void MeshCollider::Describe(std::vector<double>& out) const {
  const Mesh* source = mesh.get();
  if (!source)
    if (const MeshRenderer* r = Owner().GetComponent<MeshRenderer>()) source = r->mesh.get();
  // The mesh's address and version stand in for its triangles, so swapping the mesh or changing
  // its version changes the description without comparing vertices.
  out.push_back(static_cast<double>(reinterpret_cast<std::uintptr_t>(source)));
  out.push_back(source ? source->Version() : 0);
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const glm::vec3& scale) const {
  std::shared_ptr<Mesh> source = mesh;
  if (!source)
    if (const MeshRenderer* r = Owner().GetComponent<MeshRenderer>()) source = r->mesh;
  if (!source || source->indices.size() < 3) return nullptr;
  auto triangles = std::make_shared<btTriangleMesh>();
  const auto& p = source->positions;
  for (std::size_t i = 0; i + 2 < source->indices.size(); i += 3) {
    const std::uint32_t a = source->indices[i], b = source->indices[i + 1], c = source->indices[i + 2];
    if (a >= p.size() || b >= p.size() || c >= p.size()) {
      log::Warn("{}: the mesh indexes past its vertices", DebugPath());
      return nullptr;
    }
    // The scale is baked into the vertices, so the shape itself carries none; the last argument
    // merges equal vertices.
    triangles->addTriangle(detail::ToBt(p[a] * scale), detail::ToBt(p[b] * scale), detail::ToBt(p[c] * scale), true);
  }
  auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
  // The shape holds only a raw pointer to the triangles. During a Refresh, Leave has freed the old
  // shape before this assignment lets its triangles go.
  triangles_ = triangles;
  return shape;
}

}  // namespace engine
