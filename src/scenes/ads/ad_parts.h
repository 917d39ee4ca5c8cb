#pragma once
// Pieces the house ad screens share: the plain "Ad" mark every ad carries, the picture of a
// creative (a disc in its colour with a white icon of what it advertises), its colours, and the
// clock the screens count by.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/scene_object.h"
#include "platform/local/house_screens.h"

namespace scenes::ads {

// A plum pill with a white "Ad" in it, `height` high (at least the kit's smallest text fits).
engine::SceneObject& AdMark(engine::SceneObject& parent, float height = 64);

// The kit icon that pictures a creative ("outfit" for the stylist, "coin" for gold...).
std::string CreativeIcon(const std::string& creativeId);
glm::vec4 CreativeColour(const platform::local::HouseCreative& creative);
// The creative's colour brightened toward paper by `amount` (0..1), for large fields.
glm::vec4 CreativeTint(const platform::local::HouseCreative& creative, float amount);

// A disc of `diameter` in the creative's colour, white-rimmed, with its icon in white.
engine::SceneObject& CreativePicture(engine::SceneObject& parent, const platform::local::HouseCreative& creative,
                                     float diameter);

// Real seconds of every frame, paused ones included: what a screen drawn over a paused game
// counts by. Main thread, with an engine running.
double ScreenSeconds();

}  // namespace scenes::ads
