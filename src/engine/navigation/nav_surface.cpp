/*
 * Gathers the world-space triangles of an object tree, builds a navigation mesh from them and
 * hands it to the engine's NavWorld. Build does all of this in one call and keeps the result in
 * mesh_. Enabling offers that kept mesh again without a rebuild, and disabling asks NavWorld to
 * drop it, which it does only while this surface is the owner.
 */
#include "engine/navigation/nav_surface.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/navigation/nav_world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// An inactive object ends the descent, so its whole subtree is left out; an object on an
// unselected layer is skipped alone and its children are still visited.
void Collect(const SceneObject& object, std::uint32_t layers, NavGeometry& out) {
  if (!object.ActiveInHierarchy()) return;
  const bool layerTaken = object.Layer() >= 0 && object.Layer() < 32 && (layers >> object.Layer() & 1u);
  if (layerTaken)
    for (const auto& c : object.Components()) {
      const auto* renderer = dynamic_cast<const MeshRenderer*>(c.get());
      if (!renderer || renderer->IsDestroying() || !renderer->Enabled() || renderer->Skinned() || !renderer->mesh) continue;
      const Mesh& mesh = *renderer->mesh;
      const glm::mat4& toWorld = object.GetTransform().LocalToWorld();
      // Indices count from zero within their own mesh, so they are shifted by the vertices
      // gathered before it: after a mesh of 100 vertices, index 2 becomes 102.
      const auto first = static_cast<std::uint32_t>(out.positions.size());
      for (const glm::vec3& p : mesh.positions) out.positions.push_back(glm::vec3(toWorld * glm::vec4(p, 1)));
      // A mirroring placement turns the faces inside out; wind them back.
      const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
      for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        out.indices.push_back(first + mesh.indices[i]);
        out.indices.push_back(first + mesh.indices[mirrored ? i + 2 : i + 1]);
        out.indices.push_back(first + mesh.indices[mirrored ? i + 1 : i + 2]);
      }
    }
  for (const SceneObject* child : object.Children()) Collect(*child, layers, out);
}

}  // namespace

NavGeometry CollectNavGeometry(const SceneObject& root, std::uint32_t layers) {
  NavGeometry out;
  Collect(root, layers, out);
  return out;
}

const NavMesh* CurrentNavMesh() {
  const detail::NavWorld* world = detail::NavWorld::Existing();
  return world ? world->Mesh() : nullptr;
}

bool NavSurface::Build() {
  const auto start = std::chrono::steady_clock::now();
  try {
    // A throw skips the assignment, so mesh_ and buildMs_ keep their earlier values.
    mesh_ = NavMesh::Build(CollectNavGeometry(Owner(), layers), settings);
  } catch (const std::exception& e) {
    log::Warn("{}: {}", DebugPath(), e.what());
    return false;
  }
  buildMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // A disabled surface only stores its mesh; OnEnabled puts it in use later.
  if (IsActiveAndEnabled()) detail::NavWorld::ForCurrentEngine()->Use(mesh_, this);
  return true;
}

Routine NavSurface::OnFirstFrame() {
  if (autoBuild && !mesh_) Build();
  return {};
}

void NavSurface::OnEnabled() {
  if (mesh_) detail::NavWorld::ForCurrentEngine()->Use(mesh_, this);
}

void NavSurface::OnDisabled() {
  if (detail::NavWorld* world = detail::NavWorld::Existing()) world->Drop(this);
}

}  // namespace engine
