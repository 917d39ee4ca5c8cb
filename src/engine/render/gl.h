#pragma once
// The one include of OpenGL ES 3.0 for the renderer, and the few calls every pass shares.
// Everything that touches GL runs on the main thread with the context current.

#include <GLES3/gl3.h>

#include <cstdint>
#include <string_view>

namespace engine::gl {

// The serial of the renderer whose context is current, 0 when none: GL names made under another
// serial belong to a context that is gone and must not be deleted or used.
std::uint64_t& CurrentContext();

// Logs (once per site and code) any GL error raised since the last check; `where` names the site.
void CheckErrors(std::string_view where);

// Straight-alpha blending: colour by source alpha, alpha accumulated for later compositing.
inline void BlendStraightAlpha() {
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}
inline void BlendAdditive() {
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

}  // namespace engine::gl
