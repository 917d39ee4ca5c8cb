/*
 * Turns a collider kept in its object's own space into a world-space capsule for the chain solver,
 * and builds colliders from JSON. The description is read and checked in full before the component
 * is added, so one that fails leaves the object as it was.
 */
#include "engine/cloth/cloth_collider.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// A point of a model file, in this engine's left-handed space.
glm::vec3 FilePoint(const nlohmann::json& xyz) {
  if (!xyz.is_array() || xyz.size() != 3) throw std::runtime_error("an end point is not [x, y, z]");
  return {xyz[0].get<float>(), xyz[1].get<float>(), -xyz[2].get<float>()};
}

}  // namespace

cloth::Capsule ClothCollider::WorldShape() const {
  const Transform& t = GetTransform();
  const glm::vec3 scale = t.LossyScale();
  const float grow = std::max({scale.x, scale.y, scale.z});
  const glm::vec3 a = t.TransformPoint(centre);
  // A sphere goes out as a capsule whose two ends coincide, so the solver handles a single kind of
  // shape.
  return cloth::MakeCapsule(a, capsule ? t.TransformPoint(end) : a, radius * grow);
}

ClothCollider& AddClothCollider(SceneObject& object, const nlohmann::json& description) {
  try {
    const std::string shape = description.at("shape").get<std::string>();
    const float radius = description.at("radius").get<float>();
    if (!(radius > 0)) throw std::runtime_error("radius must be above 0");
    if (shape != "sphere" && shape != "capsule") throw std::runtime_error("shape \"" + shape + "\" is not sphere or capsule");
    glm::vec3 centre(0), end(0);
    // When "from" is present, "to" must be too, and height and axis are not read.
    if (shape == "capsule" && description.contains("from")) {
      centre = FilePoint(description.at("from"));
      end = FilePoint(description.at("to"));
    } else if (shape == "capsule") {
      glm::vec3 axis(0, 1, 0);
      const std::string name = description.value("axis", std::string("y"));
      if (name == "x") axis = {1, 0, 0};
      else if (name == "z") axis = {0, 0, 1};
      else if (name != "y") throw std::runtime_error("axis \"" + name + "\" is not x, y or z");
      // The height counts both caps, so the axis loses a radius at each end: height 1 and radius
      // 0.2 give ends at -0.3 and 0.3. A height under twice the radius gives 0, which is a sphere.
      const float half = std::max(0.f, description.at("height").get<float>() / 2 - radius);
      centre = -axis * half;
      end = axis * half;
    }
    ClothCollider& c = object.AddComponent<ClothCollider>();
    c.radius = radius;
    c.capsule = shape == "capsule";
    c.centre = centre;
    c.end = end;
    return c;
  } catch (const std::exception& e) {
    throw std::runtime_error(fmt::format("{}: cloth collider: {}", object.DebugPath(), e.what()));
  }
}

}  // namespace engine
