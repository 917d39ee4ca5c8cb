#pragma once
// Flat things made as plain meshes, not fields: a card (a rectangle) and a disc, facing +z before
// their turn, with uvs across them (v down from the top edge). A piece of a prop whose statements
// are all flat is made of these:
//
//   card X Y Z W H [turn AX AY AZ] [sides N]     W x H round its centre; N > 1: both faces
//   disc X Y Z R [turn AX AY AZ] [segments N]    a circle of N segments (48)
//
// Any thread.

#include <vector>

#include "model/mesh_ops.h"
#include "model/recipe_text.h"

namespace bake::model {

// Whether the statement is one of the flat shapes above.
bool IsFlat(const Statement& statement);
// The statements' shapes as one surface. Throws std::runtime_error "FILE:LINE: why".
Surface FlatSurface(const std::vector<Statement>& statements, const std::string& file);

}  // namespace bake::model
