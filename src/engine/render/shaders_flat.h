#pragma once
// The shaders of flat things: sprites in the world (particles, lines, blob shadows) and UI.

namespace engine::shaders {

// World-space vertices with uv and colour, times a texture.
inline constexpr const char* kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

inline constexpr const char* kSpriteFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// Canvas units through one matrix (to clip space directly, or through the camera for a world
// canvas); the clip rectangle, in canvas units, drops what lies outside when its width is > 0.
inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vCanvas;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uTransform * vec4(aPosition, 0.0, 1.0);
  vCanvas = aPosition;
  vUv = aUv;
  vColor = aColor;
}
)";

inline constexpr const char* kUiFragment = R"(#version 300 es
precision highp float;
in vec2 vCanvas;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uClip;
out vec4 fragColor;
void main() {
  if (uClip.z > 0.0 && (vCanvas.x < uClip.x || vCanvas.y < uClip.y ||
                        vCanvas.x > uClip.x + uClip.z || vCanvas.y > uClip.y + uClip.w)) discard;
  fragColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace engine::shaders
