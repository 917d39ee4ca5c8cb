#pragma once
// ThemePill: the round's theme on the HUD, a paper pill with the theme's icon on a disc at its
// left end and the name in plum. The screen manager writes the name and the icon; the pill keeps
// its width, and a long name shrinks to fit (down to the kit's smallest text).

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace scenes::round {

struct ThemePillParts {
  engine::SceneObject& object;
  engine::Text& name;
  engine::UiImage& icon;
};
ThemePillParts ThemePill(engine::SceneObject& parent, std::string name);

}  // namespace scenes::round
