#pragma once
// The renderer's side of textures: uploads a Texture on first use and after its version changed,
// and binds it with a sampler for its filter and the wrap a pass asks for. A texture whose pixels
// are empty lives on the GPU only (a render target's colour) and is never uploaded.
//
// A Texture's gpuId is trusted only when this cache made it for that very Texture, so a texture
// that outlived an earlier renderer (and its context) is uploaded again rather than showing
// another texture's pixels. Main thread, with the renderer's context current.

#include <memory>
#include <unordered_map>

#include "engine/render/gl.h"
#include "engine/render/texture.h"

namespace engine {

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Binds `texture` (white when null or not drawable) to texture unit `unit`.
  // Binds `texture`, or plain white where there is none or it cannot be uploaded; says whether
  // `texture` itself was bound.
  bool Bind(const Texture* texture, int unit, bool repeat);
  // Claims a GL texture made elsewhere (a render target's) for `texture`.
  void Adopt(const Texture& texture, GLuint id);
  void Forget(GLuint id) { owners_.erase(id); }
  const Texture& White() const { return *white_; }

 private:
  GLuint Upload(const Texture& texture);

  struct Owner {
    const Texture* texture;
    bool adopted;  // made and freed elsewhere
  };
  std::unordered_map<GLuint, Owner> owners_;
  std::unique_ptr<Texture> white_;
  GLuint samplers_[2][2][2] = {};  // [nearest][mipmaps][repeat]
};

}  // namespace engine
