/*
 * Keeps GL copies of CPU textures up to date and binds them for drawing. Bind calls Upload, which
 * sends pixels only when the texture is new to this cache or its version has changed, then pairs
 * it with one of eight shared samplers. The owners_ map records which Texture each GL name belongs
 * to and whether it was adopted; the destructor leaves adopted names alone.
 */
#include "engine/render/texture_cache.h"

#include <memory>

namespace engine {

TextureCache::TextureCache() {
  white_ = std::make_unique<Texture>(Image{1, 1, {255, 255, 255, 255}}, "White");
  glGenSamplers(8, &samplers_[0][0][0]);
  for (int nearest = 0; nearest < 2; ++nearest)
    for (int mips = 0; mips < 2; ++mips)
      for (int repeat = 0; repeat < 2; ++repeat) {
        const GLuint s = samplers_[nearest][mips][repeat];
        const GLint mag = nearest ? GL_NEAREST : GL_LINEAR;
        const GLint min = mips ? (nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR) : mag;
        glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, mag);
        glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, min);
        const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
      }
}

TextureCache::~TextureCache() {
  glDeleteSamplers(8, &samplers_[0][0][0]);
  for (auto& [id, owner] : owners_)
    if (!owner.adopted) glDeleteTextures(1, &id);
}

void TextureCache::Adopt(const Texture& texture, GLuint id) {
  texture.gpuId = id;
  texture.gpuVersion = texture.Version();
  owners_[id] = {&texture, true};
}

GLuint TextureCache::Upload(const Texture& texture) {
  const Image& image = texture.Pixels();
  const auto it = owners_.find(texture.gpuId);
  // Copying a Texture copies its gpuId too, so the owner's address is compared; a copy gets a GL
  // texture of its own.
  const bool mine = texture.gpuId && it != owners_.end() && it->second.texture == &texture;
  if (mine && texture.gpuVersion == texture.Version()) return texture.gpuId;
  const bool drawable = image.width > 0 && image.height > 0 &&
                        image.rgba.size() >= std::size_t(image.width) * image.height * 4;
  // Unusable pixels keep the last good upload, or give 0, which makes Bind fall back to white and
  // return false.
  if (!drawable) return mine ? texture.gpuId : 0;
  GLuint id = mine ? texture.gpuId : 0;
  if (!id) glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows go up from the top, so v = 0 samples the image's top row.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.rgba.data());
  if (texture.Mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
  owners_[id] = {&texture, false};
  texture.gpuId = id;
  texture.gpuVersion = texture.Version();
  return id;
}

bool TextureCache::Bind(const Texture* texture, int unit, bool repeat) {
  glActiveTexture(GL_TEXTURE0 + unit);  // an upload binds on the active unit
  GLuint id = texture ? Upload(*texture) : 0;
  const bool own = id != 0;
  if (!own) {
    texture = white_.get();
    id = Upload(*texture);
  }
  glBindTexture(GL_TEXTURE_2D, id);
  const bool nearest = texture->GetFilter() == Texture::Filter::Nearest;
  // The sampler overrides the texture's own filter and wrap settings. Without CPU pixels no
  // mipmaps were generated here, and a mipmap filter on a texture lacking its levels would sample
  // black.
  glBindSampler(unit, samplers_[nearest][texture->Mipmaps() && !texture->Pixels().rgba.empty()][repeat]);
  return own;
}

}  // namespace engine
