#pragma once
// Pictures a model carries inside it: a repeating tile for a cloth pattern, and SVG drawings
// (the default face) drawn by the SVG program. PNG bytes out. Any thread.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "model/recipe.h"

namespace bake::model {

// One tile of the pattern over `base`, `Period(pattern)` metres a side.
std::string PatternTile(const Pattern& pattern, glm::vec4 base);
float Period(const Pattern& pattern);
// Texture coordinates of a point for the tile, on one of the three flat charts (0 x, 1 y, 2 z).
glm::vec2 PatternUv(const Pattern& pattern, glm::vec3 p, int chart);

// The SVG text drawn at width x height. Throws std::runtime_error naming `what` when the program
// cannot be started or cannot draw it.
std::string DrawSvg(const std::string& svg, int width, int height, const std::string& program, const std::string& what);

// A neutral face for the face rectangle when no face drawing is in the content: big eyes, soft
// brows, blush and a small smile on a transparent ground, 512 x 512.
const std::string& NeutralFaceSvg();

// RGBA rows from the top as PNG bytes.
std::string EncodePng(const unsigned char* rgba, int width, int height);

}  // namespace bake::model
