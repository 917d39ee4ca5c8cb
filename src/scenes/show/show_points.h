#pragma once
// A named, empty object that marks a spot and a turn for the round (a Point of places.h).

#include <string>

#include <glm/vec3.hpp>

#include "scenes/places/places.h"

namespace scenes::show {

Point MakePoint(engine::SceneObject& parent, std::string name, glm::vec3 localPosition, glm::vec3 localEuler = glm::vec3(0));

}  // namespace scenes::show
