/*
 * Turns the visible mesh renderers into a flat list of items, one per submesh, and draws them with
 * the lit shaders. Begin must come first for each camera: it empties the lists and has Gather
 * cull, choose the level of detail, copy the bone matrices and sort submeshes into opaque and
 * blended. Those lists, and byRenderer_ for the outlines, hold indices into items_, so items_ must
 * keep its order until the next Begin. DrawOpaque and DrawBlended set the blend and depth state,
 * then share Draw.
 */
#include "engine/render/scene_pass.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_upload.h"
#include "engine/render/shaders_mesh.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
// Stands in for an empty material slot. Items keep its address, so it has to be static.
const Material& DefaultMaterial() {
  static const Material white;
  return white;
}
constexpr GLuint kBonesBinding = 0;

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out.append(p);
  return out;
}
}  // namespace

ScenePass::ScenePass(TextureCache& textures, std::uint64_t context)
    : textures_(textures),
      context_(context),
      lit_("lit", shaders::kMeshVertex, Joined({STRUT_GLSL_VERSION, shaders::kLitFragmentBody})),
      cutout_("lit cut-out", shaders::kMeshVertex,
              Joined({STRUT_GLSL_VERSION, shaders::kCutoutDefine, shaders::kLitFragmentBody})),
      flat_("outline", shaders::kMeshVertex, shaders::kFlatFragment) {
  glGenBuffers(1, &bonesBuffer_);
  glBindBuffer(GL_UNIFORM_BUFFER, bonesBuffer_);
  // Room for the largest skin is set aside once; BindSkin then overwrites only the front of it.
  glBufferData(GL_UNIFORM_BUFFER, SkinnedMeshRenderer::kMaxBones * sizeof(glm::mat4), nullptr, GL_DYNAMIC_DRAW);
  for (Shader* s : {&lit_, &cutout_, &flat_}) s->BindBlock("Bones", kBonesBinding);
  // Sampler units are kept by the program, so setting them once is enough. They must match the
  // units 0, 1 and 2 that Draw passes to Bind.
  for (Shader* s : {&lit_, &cutout_}) {
    s->Use();
    s->Set("uBaseTexture", 0);
    s->Set("uTintTexture", 1);
    s->Set("uDecalTexture", 2);
  }
}

ScenePass::~ScenePass() { glDeleteBuffers(1, &bonesBuffer_); }

void ScenePass::Begin(const RenderView& view, const std::vector<MeshRenderer*>& renderers, RenderStats& stats) {
  view_ = &view;
  stats_ = &stats;
  items_.clear();
  opaque_.clear();
  blended_.clear();
  skins_.clear();
  byRenderer_.clear();
  for (const MeshRenderer* r : renderers)
    if (r->mesh && view.Sees(r->Owner().Layer())) Gather(*r);
  // Nearest first, so that the depth test can reject hidden pixels before they are shaded. Only
  // the indices move.
  std::sort(opaque_.begin(), opaque_.end(), [&](std::size_t a, std::size_t b) { return items_[a].depth < items_[b].depth; });
}

void ScenePass::Gather(const MeshRenderer& r) {
  const Bounds bounds = r.WorldBounds();
  if (!view_->frustum.Intersects(bounds)) return;
  const float distance = glm::length(bounds.Centre() - view_->eye);
  const Mesh& mesh = *r.MeshAt(distance);
  // A renderer that stops here, or at the frustum test above, gets no items and therefore no
  // outline either.
  if (!UploadMesh(mesh, context_)) return;
  const int lod = mesh.LodAt(distance);
  int skin = -1, boneCount = 0;
  if (r.Skinned()) {
    const auto& skinned = static_cast<const SkinnedMeshRenderer&>(r);
    boneCount = int(std::min(skinned.bones.size(), SkinnedMeshRenderer::kMaxBones));
    // The largest index must be below the count: a mesh that uses bone 31 needs 32 bones.
    // Otherwise the shader would read matrices that were not uploaded for this skin. The static
    // set keeps the error to once per renderer instead of once per frame.
    if (mesh.MaxBoneIndex() >= boneCount) {
      static std::unordered_set<std::uint64_t> reported;
      if (reported.insert(r.InstanceId()).second)
        log::Error("{}: mesh {} uses bone {} of {}; not drawn", r.DebugPath(), mesh.name, mesh.MaxBoneIndex(), boneCount);
      return;
    }
    skinned.SkinMatrices(scratch_);
    // The matrices of all skins lie end to end: after a first skin of 20 bones at offset 0, the
    // next one starts at 20.
    skin = int(skins_.size());
    skins_.insert(skins_.end(), scratch_.begin(), scratch_.begin() + boneCount);
  }
  ++stats_->objects;
  const glm::mat4& model = r.GetTransform().LocalToWorld();
  // The inverse transpose keeps normals perpendicular to the surface under uneven scale, where the
  // model matrix itself would tilt them.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  const std::size_t submeshes = mesh.SubmeshCount();
  // A negative or too large layeredSubmesh means the last submesh. For a mesh with none the
  // subtraction wraps around, but the loop below then never runs.
  const std::size_t layered =
      r.layeredSubmesh >= 0 && std::size_t(r.layeredSubmesh) < submeshes ? std::size_t(r.layeredSubmesh) : submeshes - 1;
  for (std::size_t i = 0; i < submeshes; ++i) {
    const Submesh sub = mesh.GetSubmesh(lod, i);
    if (!sub.indexCount) continue;
    auto slot = [&](std::size_t s) { return s < r.materials.size() ? r.materials[s].get() : nullptr; };
    // The slots after the submeshes' own hold the layers: with two submeshes, slots 0 and 1 are
    // bases, 2 is the tint and 3 the decal, and only the layered submesh gets those two.
    const Material* base = slot(i) ? slot(i) : &DefaultMaterial();
    const bool layers = i == layered;
    Item item{&r, &mesh, sub.firstIndex, sub.indexCount, {base, layers ? slot(submeshes) : nullptr, layers ? slot(submeshes + 1) : nullptr},
              model, normalMatrix, skin, boneCount, view_->Depth(bounds.Centre())};
    byRenderer_[&r].push_back(items_.size());
    // Cut-out materials count as opaque here: they are drawn without blending and write depth, so
    // they need no back to front order.
    const bool blended = base->transparency == Transparency::Blend || base->transparency == Transparency::Additive;
    if (blended) blended_.push_back({item.depth, r.sortingOffset, items_.size()});
    else opaque_.push_back(items_.size());
    items_.push_back(item);
  }
}

void ScenePass::SetFrameUniforms(Shader& shader) {
  shader.Use();
  shader.Set("uViewProjection", view_->viewProjection);
  shader.Set("uViewportSize", glm::vec2(view_->viewportSize));
  shader.Set("uLightDirection", view_->lightDirection);
  shader.Set("uLightColor", view_->lightColor);
  shader.Set("uShadowColor", view_->lighting->shadowColor);
  shader.Set("uRimColor", view_->lighting->rimColor);
  shader.Set("uHighlight", view_->lighting->highlight);
  shader.Set("uCameraPosition", view_->eye);
}

void ScenePass::BindSkin(const Item& item) {
  // Bound for unskinned items too, because the shader declares the block whatever uSkinned says.
  // The call also binds the general GL_UNIFORM_BUFFER target, which the upload below writes
  // through.
  glBindBufferBase(GL_UNIFORM_BUFFER, kBonesBinding, bonesBuffer_);
  if (item.skin < 0) return;
  glBufferSubData(GL_UNIFORM_BUFFER, 0, GLsizeiptr(item.bones * sizeof(glm::mat4)), &skins_[std::size_t(item.skin)]);
}

void ScenePass::Draw(const Item& item) {
  const Material& base = *item.layers[0];
  const Material* tint = item.layers[1];
  const Material* decal = item.layers[2];
  const bool cutout = base.transparency == Transparency::Cutout;
  Shader& shader = cutout ? cutout_ : lit_;
  // Frame uniforms stay with their program, so they are sent only when the shader changes.
  // SetFrameUniforms also makes the program current, which the Set calls below rely on.
  if (&shader != current_) {
    SetFrameUniforms(shader);
    current_ = &shader;
  }
  shader.Set("uModel", item.model);
  shader.Set("uNormalMatrix", item.normalMatrix);
  shader.Set("uSkinned", item.skin >= 0 ? 1 : 0);
  shader.Set("uBaseColor", base.baseColor);
  shader.Set("uGloss", base.gloss);
  shader.Set("uRim", base.rim);
  shader.Set("uUnlit", base.unlit ? 1 : 0);
  if (cutout) shader.Set("uCutoff", base.cutoff);
  // A missing layer sends zero explicitly; otherwise the colour of the item drawn before would
  // still be in the uniform.
  shader.Set("uTintColor", tint ? tint->baseColor : glm::vec4(0));
  shader.Set("uDecalColor", decal ? decal->baseColor : glm::vec4(0));
  shader.Set("uBaseTextured", textures_.Bind(base.baseTexture.get(), 0, true) ? 1 : 0);
  shader.Set("uTintTextured", textures_.Bind(tint ? tint->baseTexture.get() : nullptr, 1, true) ? 1 : 0);
  textures_.Bind(decal ? decal->baseTexture.get() : nullptr, 2, true);
  BindSkin(item);
  if (base.doubleSided) glDisable(GL_CULL_FACE);
  else glEnable(GL_CULL_FACE);
  glBindVertexArray(item.mesh->gpu.vao);
  // The last argument is a byte offset into the index buffer: at 4 bytes an index, firstIndex 36
  // becomes 144.
  glDrawElements(GL_TRIANGLES, GLsizei(item.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(std::size_t(item.firstIndex) * 4));
  ++stats_->drawCalls;
  stats_->triangles += item.indexCount / 3;
}

void ScenePass::DrawOpaque() {
  // Forgets the shader of the previous camera, whose view and light values would be wrong for this
  // one.
  current_ = nullptr;
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glCullFace(GL_BACK);
  for (std::size_t i : opaque_) Draw(items_[i]);
}

void ScenePass::DrawBlended(std::size_t i) {
  const Item& item = items_[i];
  // Sprite drawing may have come between two calls and put another program in use, so each blended
  // item sets its shader up afresh.
  current_ = nullptr;
  glEnable(GL_DEPTH_TEST);
  // Blended surfaces are hidden by opaque ones but write no depth, so they do not cut off what is
  // drawn after them.
  glDepthMask(GL_FALSE);
  glCullFace(GL_BACK);
  if (item.layers[0]->transparency == Transparency::Additive) gl::BlendAdditive();
  else gl::BlendStraightAlpha();
  Draw(item);
  // Writing goes back on because glClear obeys this mask, and Render's own black clear does not
  // set it.
  glDepthMask(GL_TRUE);
}

}  // namespace engine
