#pragma once
// Material: how a submesh looks. A renderer's slots beyond its submeshes are layers over one of
// its submeshes (the last, unless the renderer names another: MeshRenderer::layeredSubmesh),
// folded into the same draw: the first extra slot is a tint, the second a decal.
//   base   colour = baseColor * baseTexture * vertex colour
//   tint   colour = tint.baseColor.rgb * tint texture * brightness of the base texture, blended
//          over the base by tint.baseColor.a (0 leaves the base as it is); shading stays.
//   decal  colour = decal.baseColor * decal texture, blended over by its alpha.
// gloss, rim and transparency are read from the base material only.

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/render/texture.h"

namespace engine {

enum class Transparency {
  Opaque,       // depth-written, drawn first
  Cutout,       // opaque, but texels under `cutoff` alpha are dropped
  Blend,        // straight alpha, drawn back to front after every opaque thing
  Additive,     // light added, drawn with the blended things
};

struct Material {
  std::string name;
  glm::vec4 baseColor{1, 1, 1, 1};
  std::shared_ptr<Texture> baseTexture;  // white when empty
  float gloss = 0.3f;                    // 0: matte, no highlight; 1: small, bright highlight
  float rim = 0.25f;                     // strength of the soft light along the silhouette
  Transparency transparency = Transparency::Opaque;
  float cutoff = 0.5f;
  bool doubleSided = false;
  bool unlit = false;  // full colour, no light (cards, screens)
};

}  // namespace engine
