#pragma once
// The room's one texture: a white patch that every plain shape samples (so that vertex colours
// show as they are) and the department names, in white letters with a plum outline, one row
// each. Made at build time from the game's font; throws when the font cannot be loaded.

#include <memory>
#include <span>
#include <vector>

#include "engine/render/texture.h"
#include "scenes/salon/room_mesh.h"

namespace scenes {

struct RoomAtlas {
  std::shared_ptr<engine::Texture> texture;
  UvRect white;
  std::vector<UvRect> words;   // tight round each word, in the order given
  std::vector<float> aspect;   // each word's width over its height
};

RoomAtlas MakeRoomAtlas(std::span<const char* const> words);

}  // namespace scenes
