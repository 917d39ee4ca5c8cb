#pragma once
// The pieces every widget of the kit is made of: boxes placed in their parent, chunky shapes
// (face, white rim, darker lip), labels (white bold text outlined in plum, unless told
// otherwise) and icons. Screens use Place to put a finished widget where it belongs.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/rounded_rect.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/palette.h"

namespace scenes::kit {

// A UI object of `size` under `parent`, its anchors and pivot at `anchor` (fractions of the
// parent: {0, 1} is the top left corner), `offset` away from there.
engine::SceneObject& Box(std::string name, engine::SceneObject& parent, glm::vec2 size, glm::vec2 anchor = {0.5f, 0.5f},
                         glm::vec2 offset = {0, 0});
// A UI object stretched over its parent, its edges inset by the given amounts.
engine::SceneObject& Stretched(std::string name, engine::SceneObject& parent, float left = 0, float bottom = 0,
                               float right = 0, float top = 0);
// Moves a widget to `anchor` of its parent (anchors and pivot), `offset` away, keeping its size.
void Place(engine::SceneObject& widget, glm::vec2 anchor, glm::vec2 offset = {0, 0});
engine::RectTransform& RectOf(engine::SceneObject& object);

struct ShapeStyle {
  glm::vec4 face = colour::kPink;
  glm::vec4 lip = colour::kPinkLip;
  float radius = 40;
  float rim = size::kRim;
  float lipHeight = size::kLip;
  glm::vec4 rimColour = colour::kWhite;
};
ShapeStyle RoleShape(Role role, float radius);
engine::RoundedRect& AddShape(engine::SceneObject& object, const ShapeStyle& style);

struct LabelStyle {
  float size = size::kButtonText;
  glm::vec4 colour = colour::kWhite;
  float outline = size::kOutline;  // plum; 0 for none
  glm::vec2 alignment{0.5f, 0.5f};
  bool shrinkToFit = true;  // down to size::kMinText when the text is too long for its rect
};
// A text stretched over `object`'s rect (a child named `name`).
engine::Text& AddLabel(engine::SceneObject& object, std::string name, std::string text, const LabelStyle& style);

// An icon child of `size`, centred on `centre` of the parent (fractions), `offset` away.
IconGraphic& AddIcon(engine::SceneObject& parent, std::string icon, glm::vec2 size, glm::vec2 centre = {0.5f, 0.5f},
                     glm::vec2 offset = {0, 0});

}  // namespace scenes::kit
