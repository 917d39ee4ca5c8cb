#pragma once
// Sprite: a rectangle of a texture, with the borders that a sliced image keeps unstretched.

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/texture.h"

namespace engine {

struct Sprite {
  std::shared_ptr<Texture> texture;
  glm::vec4 uv{0, 0, 1, 1};      // min u, min v, max u, max v; v grows downwards like rows
  glm::vec2 size{0, 0};          // in pixels of the texture
  glm::vec4 border{0, 0, 0, 0};  // left, bottom, right, top, in pixels, for slicing
  std::string name;
};

}  // namespace engine
