/*
 * Chooses the mesh for a viewing distance and works out world-space bounds. A rigid renderer's
 * bounds follow its object's transform. A skinned one merges a box per bone from SkinMatrices, and
 * falls back to the rigid way when it has no mesh or no bones.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace engine {

const std::shared_ptr<Mesh>& MeshRenderer::MeshAt(float distance) const {
  const std::shared_ptr<Mesh>* chosen = &mesh;
  // The last level reached wins, so the order matters: with levels at 10 and 30, distance 20 picks
  // the first and 30 the second. A level without a mesh leaves the earlier choice standing.
  for (const auto& lod : lods)
    if (lod.mesh && distance >= lod.distance) chosen = &lod.mesh;
  return *chosen;
}

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh) return {};
  return TransformBounds(mesh->LocalBounds(), GetTransform().LocalToWorld());
}

void SkinnedMeshRenderer::SkinMatrices(std::vector<glm::mat4>& out) const {
  out.assign(bones.size(), glm::mat4(1));
  for (std::size_t i = 0; i < bones.size(); ++i) {
    SceneObject* bone = bones[i].TryGet();
    if (!bone) {
      if (!reportedMissing_) log::Warn("{}: bone {} is gone; its vertices keep the bind pose", DebugPath(), i);
      reportedMissing_ = true;
      continue;
    }
    // Right to left: mesh space to the bone's own space at bind time, then to the bone's present
    // place in the world.
    const glm::mat4 inverseBind = i < inverseBindMatrices.size() ? inverseBindMatrices[i] : glm::mat4(1);
    out[i] = bone->GetTransform().LocalToWorld() * inverseBind;
  }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (!mesh || bones.empty()) return MeshRenderer::WorldBounds();
  // Every vertex lies inside the hull of its bones' placements of the bind-pose bounds.
  std::vector<glm::mat4> skin;
  SkinMatrices(skin);
  // Starts from the first bone's box, since a default Bounds would pull the world origin into the
  // result.
  Bounds all = TransformBounds(mesh->LocalBounds(), skin[0]);
  for (std::size_t i = 1; i < skin.size(); ++i) {
    const Bounds b = TransformBounds(mesh->LocalBounds(), skin[i]);
    all.min = glm::min(all.min, b.min);
    all.max = glm::max(all.max, b.max);
  }
  return all;
}

}  // namespace engine
