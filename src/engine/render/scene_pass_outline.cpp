// Outlines: the outlined renderers' back faces, pushed out along their normals by a width in
// pixels and drawn in one flat colour, so that only a band around the silhouette shows.
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/scene_pass.h"
#include "engine/scene/scene_object.h"

namespace engine {

void ScenePass::DrawOutlines(const std::vector<Outline*>& outlines) {
  if (outlines.empty()) return;
  SetFrameUniforms(flat_);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);  // the far side, pushed out, shows only around the silhouette
  std::vector<MeshRenderer*> found;
  for (const Outline* outline : outlines) {
    found.clear();
    if (outline->renderers.empty()) outline->Owner().GetComponentsInChildren(found);
    for (const auto& ref : outline->renderers)
      if (MeshRenderer* r = ref.TryGet()) found.push_back(r);
    flat_.Set("uColor", outline->color);
    flat_.Set("uOutlinePixels", outline->width);
    for (const MeshRenderer* r : found) {
      auto it = byRenderer_.find(r);
      if (it == byRenderer_.end() || !r->castsOutline) continue;
      for (std::size_t i : it->second) {
        const Item& item = items_[i];
        flat_.Set("uModel", item.model);
        flat_.Set("uNormalMatrix", item.normalMatrix);
        flat_.Set("uSkinned", item.skin >= 0 ? 1 : 0);
        BindSkin(item);
        glBindVertexArray(item.mesh->gpu.vao);
        glDrawElements(GL_TRIANGLES, GLsizei(item.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(std::size_t(item.firstIndex) * 4));
        ++stats_->drawCalls;
        stats_->triangles += item.indexCount / 3;
      }
    }
  }
  flat_.Set("uOutlinePixels", 0.0f);
  glCullFace(GL_BACK);
}

}  // namespace engine
