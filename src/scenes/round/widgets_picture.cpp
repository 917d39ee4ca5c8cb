/*
 * Looks up sprites by key and hangs them in new boxes as images; AddPicture goes through
 * PictureSprite, so both treat a missing key alike.
 */
#include "scenes/round/widgets_picture.h"

#include "character/sprite_by_key.h"
#include "scenes/kit/parts.h"

namespace scenes::round {

engine::Sprite PictureSprite(const std::string& key) {
  // No cache of its own across engines: a sprite holds its engine's texture.
  const SpriteByKey pictures;
  engine::Sprite sprite;
  if (std::shared_ptr<const engine::Sprite> found = pictures.Get(key)) sprite = *found;
  // Set after the copy, so that the key replaces any name the found sprite carried and a failed
  // lookup still yields a named sprite.
  sprite.name = key;
  return sprite;
}

engine::UiImage& AddPicture(engine::SceneObject& parent, std::string name, const std::string& key, glm::vec2 size,
                            glm::vec2 anchor, glm::vec2 offset) {
  engine::SceneObject& o = kit::Box(std::move(name), parent, size, anchor, offset);
  auto& image = o.AddComponent<engine::UiImage>(PictureSprite(key));
  image.preserveAspect = true;
  image.touchable = false;
  return image;
}

}  // namespace scenes::round
