#pragma once
// Levels of detail made by collapsing edges: fewer triangles over the same vertices, so a skinned
// mesh keeps its weights and nothing more is uploaded but indices.

#include "engine/render/mesh.h"

namespace engine {

// Adds a level drawn from `distance` on with about `keep` (0..1) of each submesh's triangles,
// moving no surface by more than `maxError` of the mesh's size. Levels must be added in
// ascending distance. False, and nothing added, when the mesh is too small to gain or the
// collapse cannot get under nine tenths of its triangles.
bool AddSimplifiedLod(Mesh& mesh, float distance, float keep, float maxError = 0.02f);

struct Model;
// The same for every mesh of a loaded model that has no level yet, so that each shared mesh
// gets its level once, however many times the model is put in a scene.
void AddSimplifiedLods(const Model& model, float distance, float keep, float maxError = 0.02f);

}  // namespace engine
