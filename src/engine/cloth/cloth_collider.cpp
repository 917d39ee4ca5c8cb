#include "engine/cloth/cloth_collider.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"

namespace engine {

cloth::Capsule ClothCollider::WorldShape() const {
  const Transform& t = GetTransform();
  const glm::vec3 scale = t.LossyScale();
  const float grow = std::max({scale.x, scale.y, scale.z});
  const glm::vec3 a = t.TransformPoint(centre);
  return cloth::MakeCapsule(a, capsule ? t.TransformPoint(end) : a, radius * grow);
}

ClothCollider& AddClothCollider(SceneObject& object, const nlohmann::json& description) {
  try {
    const std::string shape = description.at("shape").get<std::string>();
    const float radius = description.at("radius").get<float>();
    if (!(radius > 0)) throw std::runtime_error("radius must be above 0");
    if (shape != "sphere" && shape != "capsule") throw std::runtime_error("shape \"" + shape + "\" is not sphere or capsule");
    glm::vec3 axis(0, 1, 0);
    float half = 0;
    if (shape == "capsule") {
      const std::string name = description.value("axis", std::string("y"));
      if (name == "x") axis = {1, 0, 0};
      else if (name == "z") axis = {0, 0, 1};
      else if (name != "y") throw std::runtime_error("axis \"" + name + "\" is not x, y or z");
      half = std::max(0.f, description.at("height").get<float>() / 2 - radius);
    }
    ClothCollider& c = object.AddComponent<ClothCollider>();
    c.radius = radius;
    c.capsule = shape == "capsule";
    c.centre = -axis * half;
    c.end = axis * half;
    return c;
  } catch (const std::exception& e) {
    throw std::runtime_error(fmt::format("{}: cloth collider: {}", object.DebugPath(), e.what()));
  }
}

}  // namespace engine
