/*
 * Draws textured quads that are gathered on the CPU and sent in batches. Begin sets the view and
 * the counters for what follows and keeps pointers to both, so they must outlive the drawing of
 * that view. AddQuad appends to shared vertex and index lists; Flush draws them as one call and
 * empties them, so each batch starts clean. DrawBlobs uses this pair to draw the blob shadows, one
 * batch per texture.
 */
#include "engine/render/sprite_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/blob_shadow.h"
#include "engine/render/shaders_flat.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr int kDiscSize = 64;
constexpr float kBlobLift = 0.003f;  // above the floor, with polygon offset as well

// White texels whose alpha falls from the centre outwards. Halfway out, r = 0.5 gives a = 0.5 and
// an alpha of 0.25 * 255, rounded to 64. Without the cap on r the curve would turn back past the
// rim and leave the corners visible.
std::shared_ptr<Texture> MakeSoftDisc() {
  Image image{kDiscSize, kDiscSize, std::vector<std::uint8_t>(kDiscSize * kDiscSize * 4, 255)};
  for (int y = 0; y < kDiscSize; ++y)
    for (int x = 0; x < kDiscSize; ++x) {
      const float dx = (x + 0.5f) / kDiscSize * 2 - 1, dy = (y + 0.5f) / kDiscSize * 2 - 1;
      const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
      const float a = 1 - r * r * (3 - 2 * r);  // smooth falloff to 0 at the rim
      image.Pixel(x, y)[3] = static_cast<std::uint8_t>(std::lround(a * a * 255));
    }
  return std::make_shared<Texture>(std::move(image), "SoftDisc");
}

glm::u8vec4 Bytes(glm::vec4 c) { return glm::u8vec4(glm::round(glm::clamp(c, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

SpritePass::SpritePass(TextureCache& textures)
    : textures_(textures),
      shader_("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment),
      geometry_(VertexLayoutOf<Vertex>()),
      softDisc_(MakeSoftDisc()) {
  // Uniforms belong to the program and keep their value, so the texture unit is set just once,
  // with the program current.
  shader_.Use();
  shader_.Set("uTexture", 0);
}

SpritePass::~SpritePass() = default;

void SpritePass::Begin(const RenderView& view, RenderStats& stats) {
  view_ = &view;
  stats_ = &stats;
  particles_.clear();
  lines_.clear();
  blended_.clear();
}

// u and v are half extents, so the quad is 2u by 2v. The image's top row (v = 0) lies on the +v
// side.
void SpritePass::AddQuad(glm::vec3 c, glm::vec3 u, glm::vec3 v, glm::u8vec4 color) {
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.push_back({c - u + v, {0, 0}, color});
  vertices_.push_back({c + u + v, {1, 0}, color});
  vertices_.push_back({c + u - v, {1, 1}, color});
  vertices_.push_back({c - u - v, {0, 1}, color});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void SpritePass::Flush(const Texture* texture, bool repeat) {
  if (!indices_.empty()) {
    shader_.Use();
    shader_.Set("uViewProjection", view_->viewProjection);
    textures_.Bind(texture, 0, repeat);
    geometry_.Upload(vertices_, indices_);
    glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, nullptr);
    ++stats_->drawCalls;
    stats_->triangles += indices_.size() / 3;
  }
  vertices_.clear();
  indices_.clear();
}

void SpritePass::DrawBlobs(const std::vector<BlobShadow*>& blobs) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -2);
  gl::BlendStraightAlpha();
  // One call per texture: blobs sharing one (most do) draw together.
  std::vector<const BlobShadow*> order;
  for (const BlobShadow* b : blobs)
    if (view_->Sees(b->Owner().Layer())) order.push_back(b);
  // Sorting by texture address puts equal textures, null included, next to each other; the stable
  // sort keeps the given order within each group.
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->texture < b->texture; });
  for (std::size_t i = 0; i < order.size(); ++i) {
    const BlobShadow& b = *order[i];
    const glm::vec3 p = b.GetTransform().Position();
    const float height = std::max(0.0f, p.y - b.floorHeight);
    // A blob widens and fades as its object rises. With fadeHeight 4 and the object 1 above the
    // floor, fade is 0.75, the radius grows by 1.125 and the opacity drops to 0.75 of its value. A
    // fadeHeight of 0 or less turns this off.
    const float fade = b.fadeHeight > 0 ? std::clamp(1 - height / b.fadeHeight, 0.0f, 1.0f) : 1;
    const float radius = b.radius * (1 + 0.5f * (1 - fade));
    const glm::vec3 centre{p.x, b.floorHeight + kBlobLift, p.z};
    const Bounds bounds{centre - glm::vec3(radius, 0.01f, radius), centre + glm::vec3(radius, 0.01f, radius)};
    if (fade > 0 && view_->frustum.Intersects(bounds)) {
      AddQuad(centre, {radius, 0, 0}, {0, 0, radius}, Bytes({b.color, b.opacity * fade}));
      ++stats_->objects;
    }
    // This test stays outside the culling check: the last blob of a group may be culled while
    // earlier ones still wait to be drawn. If all were culled, Flush draws nothing.
    if (i + 1 == order.size() || order[i + 1]->texture != b.texture)
      Flush(b.texture ? b.texture.get() : softDisc_.get(), false);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Depth writes go back on because glClear obeys the mask too.
  glDepthMask(GL_TRUE);
}

}  // namespace engine
