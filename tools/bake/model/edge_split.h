#pragma once
// Meshes cut to a budget without triangles that bend wrongly. The simplifier measures shape
// alone, so a limb (a near cone) comes out as slivers from hip to knee; skinned, such a triangle
// bends as a chord across the joint, and a cloth over it shows the skin through. Here the edges a
// test picks are split at their middles, the new vertex moved onto the surface, longest first.
// Deterministic: the same mesh gives the same result. Any thread.

#include <cstddef>
#include <functional>
#include <vector>

#include "model/field.h"
#include "model/surface_nets.h"

namespace bake::model {

// Where a point near the surface lies on it, moved by `reach` at most.
using OntoSurface = std::function<glm::vec3(glm::vec3, float reach)>;
// Whether the edge between two vertices should be split; asked once an edge.
using EdgeTest = std::function<bool(glm::vec3, glm::vec3)>;

// Onto the zero surface of `root` by two steps along the gradient. Holds a reference to `field`.
OntoSurface OntoField(const Field& field, int root);

// Picks the edges along which skin weights (`weights` at a point: one a bone) change so much, or
// so unevenly, that an edge would bend as a chord: its length times the larger of the change
// between its ends and four times the middle's departure from their mean passes `bend` (metres).
// Edges shorter than `shortest` are kept; edges longer than `longest` are split anyway.
EdgeTest BendTest(std::function<std::vector<float>(glm::vec3)> weights, float bend, float shortest, float longest);

// Splits the edges `split` picks, longest first, until it picks none or the next split would take
// the mesh past `budget` triangles. A picked edge whose triangle has a longer edge has that one
// split first, and a new vertex moves off its edge by a quarter of the edge at most, so that the
// splitting ends and makes no slivers. Returns the triangles it added.
std::size_t SplitEdges(TriMesh& mesh, const EdgeTest& split, std::size_t budget, const OntoSurface& onto);

// Simplify(mesh, budget) with a share of the budget (a third at most) kept back for SplitEdges.
// At most `budget` triangles.
void SimplifyEvenly(TriMesh& mesh, std::size_t budget, const EdgeTest& split, const OntoSurface& onto);

}  // namespace bake::model
