#pragma once
// The pictures of a house native ad, drawn in code from the creative's colour: a square icon, the
// small ad-choices mark and one wide image. Main thread (textures are the main thread's).

#include <memory>

#include "engine/render/texture.h"
#include "platform/local/house_screens.h"

namespace platform::local {

constexpr int kIconPixels = 128, kAdChoicesPixels = 32, kImageWidth = 640, kImageHeight = 334;

std::shared_ptr<engine::Texture> HouseIcon(const HouseCreative& creative);
std::shared_ptr<engine::Texture> HouseAdChoicesMark();
std::shared_ptr<engine::Texture> HouseImage(const HouseCreative& creative);

}  // namespace platform::local
