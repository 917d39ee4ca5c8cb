#pragma once
// MeshRenderer: draws a mesh at its object's placement, one material slot per submesh; slots past
// the submeshes are layers (material.h) over the submesh `layeredSubmesh` names, or over the last
// one when it names none the mesh has (a coarser level of detail with fewer submeshes, too). A
// coarser mesh takes over with distance from the camera: `lods` in ascending switch distance,
// each used from its distance on.
//
// SkinnedMeshRenderer: the mesh is bound to `bones` (Ref<SceneObject>, one per bone index of the
// mesh) with their inverse bind matrices; the vertex shader blends up to four bones a vertex.
// The object's own placement is ignored then: the bones place the mesh. A bone that is gone
// leaves its vertices where the bind pose put them (and logs once).

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class SceneObject;

struct LodLevel {
  std::shared_ptr<Mesh> mesh;
  float distance = 0;  // from the camera to the bounds' centre, in world units
};

class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<LodLevel> lods;
  bool castsOutline = true;  // may be outlined by an Outline above it
  int sortingOffset = 0;     // among blended things at the same distance, higher draws later
  int layeredSubmesh = -1;   // the submesh the layer slots lie over; -1: the last

  // The mesh to draw at `distance`.
  const std::shared_ptr<Mesh>& MeshAt(float distance) const;
  // World-space bounds of the full mesh this frame.
  virtual Bounds WorldBounds() const;
  virtual bool Skinned() const { return false; }
};

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static constexpr std::size_t kMaxBones = 128;
  std::vector<Ref<SceneObject>> bones;
  std::vector<glm::mat4> inverseBindMatrices;

  // bone world matrix * inverse bind, one per bone (identity for a bone that is gone).
  void SkinMatrices(std::vector<glm::mat4>& out) const;
  Bounds WorldBounds() const override;
  bool Skinned() const override { return true; }

 private:
  mutable bool reportedMissing_ = false;
};

}  // namespace engine
