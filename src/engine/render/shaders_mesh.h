/*
 * Supplies GLSL source for drawing meshes. The vertex stage places each vertex in the world, by
 * model matrix or by bones, and passes world position, normal, uv, colour and occlusion on to the
 * fragment stage. The vertex and flat sources are complete stages, while the lit body has no
 * #version line: the caller joins STRUT_GLSL_VERSION, then kCutoutDefine if wanted, then the body,
 * since #version must come first.
 */
#pragma once
// The mesh shaders: one vertex stage (static or skinned, optionally pushed out along the normals
// for outlines) and two fragment stages, the lit look and a flat colour.

#include "engine/render/shaders_common.h"

namespace engine::shaders {

// When skinned, the weighted bone matrices replace uModel altogether, so they must lead straight
// to world space; the weights are not normalised here and should sum to 1. The outline offset is
// worked out in pixels, so its width is the same at any distance: 3 pixels to the right on an
// 800-wide viewport is 3 * 2 / 800 = 0.0075 of clip space's -1 to 1 range, and multiplying by w
// cancels the perspective divide. A normal pointing almost straight at the camera has no usable
// screen direction and is left unnormalised.
inline constexpr const char* kMeshVertex = STRUT_GLSL_VERSION R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aOcclusion;
layout(location = 5) in uvec4 aBones;
layout(location = 6) in vec4 aWeights;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform bool uSkinned;
uniform float uOutlinePixels;  // 0: not an outline
uniform vec2 uViewportSize;
layout(std140) uniform Bones { mat4 uBones[128]; };

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vOcclusion;

// The inverse transpose of m, up to a positive factor: enough for normals under any scale.
mat3 Cofactor(mat3 m) { return mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])); }

void main() {
  mat4 model = uModel;
  mat3 normalMatrix = uNormalMatrix;
  if (uSkinned) {
    model = aWeights.x * uBones[aBones.x] + aWeights.y * uBones[aBones.y] +
            aWeights.z * uBones[aBones.z] + aWeights.w * uBones[aBones.w];
    normalMatrix = Cofactor(mat3(model));
  }
  vec4 world = model * vec4(aPosition, 1.0);
  vec3 normal = normalize(normalMatrix * aNormal);
  gl_Position = uViewProjection * world;
  if (uOutlinePixels > 0.0) {
    vec2 direction = (uViewProjection * vec4(normal, 0.0)).xy * uViewportSize;
    if (dot(direction, direction) > 1e-12) direction = normalize(direction);
    gl_Position.xy += direction * uOutlinePixels * 2.0 / uViewportSize * gl_Position.w;
  }
  vWorldPosition = world.xyz;
  vNormal = normal;
  vUv = aUv;
  vColor = aColor;
  vOcclusion = aOcclusion;
}
)";

// The lit look, in two builds: with the alpha test (cut-out materials) and without it. A shader
// that may discard cannot have its depth tested before it runs, so solid materials, nearly all,
// use the build without it and are shaded only where they are seen.
inline constexpr const char* kCutoutDefine = "#define ALPHA_TEST\n";
// Tint and decal change only rgb, so the alpha test and the output alpha depend on base colour,
// texel and vertex colour. Light wraps past the edge of the lit side: facing -0.25 is full shadow,
// 0.2 is half lit and 0.65 fully lit, before occlusion. Occlusion dims the light and the highlight
// but not the rim. uLightDirection must have unit length, as it is used without normalising. Gloss
// sharpens the highlight as well as strengthening it: 0.5 gives an exponent of 43.
inline constexpr const char* kLitFragmentBody = R"(
precision highp float;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vOcclusion;

uniform vec4 uBaseColor;
uniform sampler2D uBaseTexture;
uniform bool uBaseTextured;  // false: no texture, as if plain white (so not sampled)
uniform vec4 uTintColor;
uniform sampler2D uTintTexture;
uniform bool uTintTextured;
uniform vec4 uDecalColor;
uniform sampler2D uDecalTexture;
uniform float uGloss;
uniform float uRim;
uniform float uCutoff;  // with the alpha test: below 0 keeps every texel
uniform bool uUnlit;

uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uShadowColor;
uniform vec3 uRimColor;
uniform float uHighlight;
uniform vec3 uCameraPosition;

out vec4 fragColor;

void main() {
  vec4 texel = vec4(1.0);
  if (uBaseTextured) texel = texture(uBaseTexture, vUv);
  vec4 albedo = uBaseColor * texel * vColor;
  if (uTintColor.a > 0.0) {
    // The tint replaces the colour but keeps the base pattern's light and dark.
    float pattern = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    vec3 tintTexel = vec3(1.0);
    if (uTintTextured) tintTexel = texture(uTintTexture, vUv).rgb;
    vec3 tint = uTintColor.rgb * tintTexel * pattern * vColor.rgb;
    albedo.rgb = mix(albedo.rgb, tint, uTintColor.a);
  }
  if (uDecalColor.a > 0.0) {
    vec4 decal = uDecalColor * texture(uDecalTexture, vUv);
    albedo.rgb = mix(albedo.rgb, decal.rgb, decal.a);
  }
#ifdef ALPHA_TEST
  if (albedo.a < uCutoff) discard;
#endif
  if (uUnlit) {
    fragColor = albedo;
    return;
  }
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toLight = -uLightDirection;
  float facing = dot(n, toLight);
  float lit = smoothstep(-0.25, 0.65, facing) * vOcclusion;
  vec3 color = albedo.rgb * mix(uShadowColor, uLightColor, lit);
  vec3 toEye = normalize(uCameraPosition - vWorldPosition);
  if (uRim > 0.0) {
    float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    color += uRimColor * (edge * edge * edge) * uRim;
  }
  if (uGloss * uHighlight > 0.0 && facing >= 0.0) {
    float shininess = mix(6.0, 80.0, uGloss);
    float highlight = pow(max(dot(n, normalize(toLight + toEye)), 0.0), shininess);
    color += uLightColor * highlight * uGloss * uHighlight * vOcclusion;
  }
  fragColor = vec4(color, albedo.a);
}
)";

// Reads none of the vertex stage's outputs, which GLSL allows, so it links with kMeshVertex as it
// is.
inline constexpr const char* kFlatFragment = STRUT_GLSL_VERSION R"(
precision mediump float;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

}  // namespace engine::shaders
