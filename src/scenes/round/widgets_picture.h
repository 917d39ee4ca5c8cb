#pragma once
// Pictures of the round's screens that are not kit icons: the request pictures, the start-in
// digits, the vote stars, the stylist and rank badges (content/art/request, content/art/ui).
//
// PictureSprite answers the sprite of an address key ("art/request/BBB"), named after the key so
// that lists can compare pictures by name. A key whose picture has not been baked answers a
// sprite with that name and no texture, which an image draws as a plain shape of its colour.
// Main thread only.

#include <string>

#include <glm/vec2.hpp>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"

namespace scenes::round {

engine::Sprite PictureSprite(const std::string& key);
// A non-touchable image of `size` under `parent`, showing the picture of `key` whole.
engine::UiImage& AddPicture(engine::SceneObject& parent, std::string name, const std::string& key, glm::vec2 size,
                            glm::vec2 anchor = {0.5f, 0.5f}, glm::vec2 offset = {0, 0});

}  // namespace scenes::round
