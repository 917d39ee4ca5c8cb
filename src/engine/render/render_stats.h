#pragma once
// What one frame of drawing cost: the playtest tool's `stats` line reads it.

#include <cstdint>

namespace engine {

struct RenderStats {
  std::uint64_t triangles = 0;
  std::uint64_t drawCalls = 0;
  std::uint64_t objects = 0;  // renderers, particle systems, lines and blob shadows drawn
  double drawMs = 0;          // wall time of the frame's drawing, on the main thread
};

}  // namespace engine
