#pragma once
// The shaders of flat things: sprites in the world (particles, lines, blob shadows) and UI.

#include "engine/render/shaders_common.h"

namespace engine::shaders {

// World-space vertices with uv and colour, times a texture.
inline constexpr const char* kSpriteVertex = STRUT_GLSL_VERSION STRUT_GLSL_TINTED_VERTEX R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

inline constexpr const char* kSpriteFragment = STRUT_GLSL_VERSION "precision mediump float;\n" STRUT_GLSL_TINTED_FRAGMENT R"(
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// Canvas units through one matrix (to clip space directly, or through the camera for a world
// canvas); the clip rectangle, in canvas units, drops what lies outside when its width is > 0.
inline constexpr const char* kUiVertex = STRUT_GLSL_VERSION STRUT_GLSL_TINTED_VERTEX R"(
layout(location = 0) in vec2 aPosition;
uniform mat4 uTransform;
out vec2 vCanvas;
void main() {
  gl_Position = uTransform * vec4(aPosition, 0.0, 1.0);
  vCanvas = aPosition;
  vUv = aUv;
  vColor = aColor;
}
)";

inline constexpr const char* kUiFragment = STRUT_GLSL_VERSION "precision highp float;\n" STRUT_GLSL_TINTED_FRAGMENT R"(
in vec2 vCanvas;
uniform vec4 uClip;
void main() {
  if (uClip.z > 0.0 && (vCanvas.x < uClip.x || vCanvas.y < uClip.y ||
                        vCanvas.x > uClip.x + uClip.z || vCanvas.y > uClip.y + uClip.w)) discard;
  fragColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace engine::shaders
