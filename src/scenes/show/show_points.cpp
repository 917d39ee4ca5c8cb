/*
 * Creates a child of `parent`, sets its position and turn relative to that parent, and returns it
 * as a Point.
 */
#include "scenes/show/show_points.h"

#include "engine/engine.h"

namespace scenes::show {

Point MakePoint(engine::SceneObject& parent, std::string name, glm::vec3 localPosition, glm::vec3 localEuler) {
  engine::SceneObject& point = engine::CreateObject(std::move(name), &parent);
  point.GetTransform().SetLocalPosition(localPosition);
  point.GetTransform().SetLocalEulerAngles(localEuler);
  return Point(point);
}

}  // namespace scenes::show
