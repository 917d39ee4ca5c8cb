#pragma once
// Panels and the rows that go in them.
//
//   Panel    a paper card with a white rim and a soft lilac lip, a violet title banner
//            straddling its top edge, and a body where the content goes (a column: children
//            stack from the top, as wide as the body, 22 apart). With `dim`, a plum veil over
//            the whole parent comes first and takes every touch that misses the card. The
//            object named `name` is stretched over the parent and carries a FadeGroup, so a
//            screen fades or hides the whole panel at once.
//   ListRow  one line of a results list: a place disc, a name, a star and a number, a coin and a
//            number; the player's own row is gold. 112 high; a column sets its width.

#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/fade_group.h"
#include "engine/ui/text/text.h"

namespace scenes::kit {

struct PanelParts {
  engine::SceneObject& object;
  engine::SceneObject& card;
  engine::SceneObject& body;
  engine::Text& title;
  engine::FadeGroup& fade;
};
PanelParts Panel(engine::SceneObject& parent, std::string name, std::string title, glm::vec2 size = {920, 1080},
                 bool dim = true);

struct RowParts {
  engine::SceneObject& object;
  engine::Text& place;
  engine::Text& name;
  engine::Text& stars;
  engine::Text& coins;
};
RowParts ListRow(engine::SceneObject& parent, std::string name, int place, std::string who, int stars, int coins,
                 bool player = false);

}  // namespace scenes::kit
