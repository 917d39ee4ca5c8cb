#pragma once
// GLSL text that several shaders start with. Kept as string-literal macros so that a shader
// stays one compile-time constant: `STRUT_GLSL_VERSION STRUT_GLSL_TINTED_VERTEX R"(...)"`.

// The first line of every stage: GLSL ES 3.00.
#define STRUT_GLSL_VERSION "#version 300 es\n"

// Textured, vertex-coloured geometry (sprites, UI): the uv and colour attributes after a
// position at location 0 that each vertex stage declares itself, passed on as vUv and vColor.
#define STRUT_GLSL_TINTED_VERTEX  \
  "layout(location = 1) in vec2 aUv;\n" \
  "layout(location = 2) in vec4 aColor;\n" \
  "out vec2 vUv;\n"               \
  "out vec4 vColor;\n"

// Its fragment side, after the stage's precision line: the texture it is tinted over, and the
// output colour.
#define STRUT_GLSL_TINTED_FRAGMENT \
  "in vec2 vUv;\n"                 \
  "in vec4 vColor;\n"              \
  "uniform sampler2D uTexture;\n"  \
  "out vec4 fragColor;\n"
