#pragma once
// The face layer: the body's triangles that face forward inside the face rectangle, lifted a
// little off the skin, with the face picture laid flat over the rectangle from the front
// (u across from -width/2, v down from the top). It keeps the body's skin weights. Any thread.

#include "model/mesh_ops.h"
#include "model/recipe.h"

namespace bake::model {

Surface FaceLayer(const Surface& body, const FaceRecipe& face, float lift = 0.0015f);

}  // namespace bake::model
