#pragma once
// Signs in the game's own lettering (white rim, plum outline) on world canvases: the show's
// title over the podium, the numbers on its steps. A canvas faces along its placement's -z.

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class SceneObject;
}

namespace scenes::show {

struct SignStyle {
  glm::vec4 colour{1, 1, 1, 1};
  float outline = 0.08f;  // share of the letter height
  bool plaque = false;    // a rounded card behind the text
  glm::vec4 plaqueColour{0.54f, 0.3f, 1, 1};
};

// `text` `height` world units tall on a canvas `width` wide, centred at `position`, turned by
// `euler`. Returns the canvas object.
engine::SceneObject& Lettering(engine::SceneObject& parent, std::string name, std::string text, glm::vec3 position,
                               glm::vec3 euler, float height, float width, const SignStyle& style = {});

}  // namespace scenes::show
