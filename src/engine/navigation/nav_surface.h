#pragma once
// NavSurface: marks the scene object whose static meshes are the level's ground and walls, and
// builds the navigation mesh from them. The meshes are those of every MeshRenderer at or below
// the object (skinned ones left out: they move), on an active object whose layer is in
// `layers`, placed as they are at the build. The surface that built last is the one agents walk
// on and the navigation queries read (CurrentNavMesh); destroying or disabling it takes its mesh
// away, and agents then stand still until another is built.
//
// Use: add it to the level's root and set `settings`; it builds at its first frame when
// `autoBuild` is set (after the whole scene is in place), or call Build. A failed build is
// logged with the reason and leaves the previous mesh in use. Main thread.

#include <cstdint>
#include <memory>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

class SceneObject;

// The meshes at or below `root` that a surface takes, as one world-space triangle list.
NavGeometry CollectNavGeometry(const SceneObject& root, std::uint32_t layers = ~0u);

// The mesh agents walk on now, or nullptr.
const NavMesh* CurrentNavMesh();

class NavSurface : public Component {
 public:
  NavMeshSettings settings;
  std::uint32_t layers = ~0u;  // bit n: objects on layer n
  bool autoBuild = true;

  // Builds from the meshes as they are now and puts the result in use; false when it failed.
  bool Build();
  // The last mesh this surface built, or nullptr.
  const std::shared_ptr<NavMesh>& Mesh() const { return mesh_; }
  // How long the last successful build took, in milliseconds.
  double BuildMilliseconds() const { return buildMs_; }

  Routine OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::shared_ptr<NavMesh> mesh_;
  double buildMs_ = 0;
};

}  // namespace engine
