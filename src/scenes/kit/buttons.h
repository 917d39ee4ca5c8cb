#pragma once
// The kit's buttons. Each is a UI object named `name` (the name the playtest finds it by)
// carrying an engine::Button, centred in `parent` until placed (see Place), at least
// size::kMinTouch on each side. Pressing one grows it a little and plays the click sound.
//
//   PillButton   a rounded bar in a colour role with a white label outlined in plum; an Ad
//                button carries the play mark before its label (laid out for the label it was
//                built with).
//   IconButton   a violet rounded square with a white icon, its caption under it ("Outfit").
//   CloseButton  the round pink close button.
//   AdBadge      the small sky badge with a play triangle (no button: it marks one, or a thing
//                that an ad gets).
//   BoostButton  a mint square with a short label ("+60s") and an ad badge at its top right.

#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/palette.h"

namespace scenes::kit {

inline constexpr glm::vec2 kPillButtonSize{440, 136};

struct ButtonParts {
  engine::SceneObject& object;
  engine::Button& button;
  engine::Text& label;
};
ButtonParts PillButton(engine::SceneObject& parent, std::string name, std::string label, Role role,
                       glm::vec2 size = kPillButtonSize);

struct IconButtonParts {
  engine::SceneObject& object;
  engine::Button& button;
  IconGraphic& icon;
  engine::Text& caption;
};
IconButtonParts IconButton(engine::SceneObject& parent, std::string name, std::string icon, std::string caption,
                           Role role = Role::Title);

struct CloseParts {
  engine::SceneObject& object;
  engine::Button& button;
};
CloseParts CloseButton(engine::SceneObject& parent, std::string name);

engine::SceneObject& AdBadge(engine::SceneObject& parent, std::string name);

struct BoostParts {
  engine::SceneObject& object;
  engine::Button& button;
  engine::Text& label;
  engine::SceneObject& badge;
};
BoostParts BoostButton(engine::SceneObject& parent, std::string name, std::string label = "+60s");

}  // namespace scenes::kit
