/*
 * Makes and styles the UI objects the widgets are built from. Box and Stretched create an object
 * and set its rect through RectOf, and the Add functions then attach components. AddShape draws on
 * the very object it is given, while AddLabel and AddIcon make a child to hold theirs, so one
 * object can carry a shape and several labels or icons.
 */
#include "scenes/kit/parts.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/ui_system.h"

namespace scenes::kit {

engine::RectTransform& RectOf(engine::SceneObject& object) {
  auto* rt = object.GetComponent<engine::RectTransform>();
  // A missing rect is a mistake in the calling code, so it throws with the object's path, and
  // callers can use the reference unchecked.
  if (!rt) throw std::logic_error(object.DebugPath() + " is not a UI object");
  return *rt;
}

engine::SceneObject& Box(std::string name, engine::SceneObject& parent, glm::vec2 size, glm::vec2 anchor,
                         glm::vec2 offset) {
  engine::SceneObject& o = engine::CreateUiObject(std::move(name), &parent, size);
  RectOf(o).Pin(anchor, size, offset);
  return o;
}

engine::SceneObject& Stretched(std::string name, engine::SceneObject& parent, float left, float bottom, float right,
                               float top) {
  engine::SceneObject& o = engine::CreateUiObject(std::move(name), &parent);
  RectOf(o).Stretch(left, bottom, right, top);
  return o;
}

void Place(engine::SceneObject& widget, glm::vec2 anchor, glm::vec2 offset) {
  engine::RectTransform& rt = RectOf(widget);
  // Pin sets the size too, so the present one is passed back to keep it.
  rt.Pin(anchor, rt.sizeDelta, offset);
}

// Rim and lip height keep the ShapeStyle defaults; only colours and radius follow the arguments.
ShapeStyle RoleShape(Role role, float radius) {
  const RoleColours c = ColoursOf(role);
  ShapeStyle s;
  s.face = c.face;
  s.lip = c.lip;
  s.radius = radius;
  return s;
}

engine::RoundedRect& AddShape(engine::SceneObject& object, const ShapeStyle& style) {
  auto& shape = object.AddComponent<engine::RoundedRect>();
  shape.color = style.face;
  shape.radius = style.radius;
  shape.rimWidth = style.rim;
  shape.rimColor = style.rimColour;
  shape.lipHeight = style.lipHeight;
  shape.lipColor = style.lip;
  // Round ends of large shapes need more steps to stay smooth at full size.
  shape.cornerSteps = style.radius >= 60 ? 16 : style.radius >= 30 ? 10 : 6;
  return shape;
}

engine::Text& AddLabel(engine::SceneObject& object, std::string name, std::string text, const LabelStyle& style) {
  engine::SceneObject& holder = Stretched(std::move(name), object);
  // The returned label's Owner is the stretched child, so a caller can inset the text afterwards
  // without moving the shape behind it.
  auto& label = holder.AddComponent<engine::Text>(std::move(text), style.size);
  label.color = style.colour;
  label.outlineWidth = style.outline;
  label.outlineColor = colour::kPlum;
  label.alignment = style.alignment;
  label.wrap = false;
  label.autoSize = style.shrinkToFit;
  // The floor may not exceed the starting size: 62 can shrink to 34, but a style of 30 stays at
  // 30.
  label.minSize = std::min(style.size, size::kMinText);
  return label;
}

IconGraphic& AddIcon(engine::SceneObject& parent, std::string icon, glm::vec2 size, glm::vec2 centre,
                     glm::vec2 offset) {
  engine::SceneObject& holder = Box("Icon", parent, size, centre, offset);
  return holder.AddComponent<IconGraphic>(std::move(icon));
}

}  // namespace scenes::kit
