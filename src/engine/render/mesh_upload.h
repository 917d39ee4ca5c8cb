#pragma once
// Puts a Mesh into GL buffers (one vertex buffer of packed arrays, one index buffer, one vertex
// array) when it has none for this context or its version moved on. Missing arrays read the
// defaults that SetVertexDefaults gives the context: normal up, uv 0, white, open, no bones.

#include <cstdint>

#include "engine/render/mesh.h"

namespace engine {

// False (logged once for the mesh) when the mesh's arrays do not fit together; it is not drawn.
bool UploadMesh(const Mesh& mesh, std::uint64_t context);
// Deletes the buffers of meshes freed since the last call that belong to `context`.
void DeleteFreedMeshes(std::uint64_t context);
void SetVertexDefaults();

}  // namespace engine
