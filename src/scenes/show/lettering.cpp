/*
 * Builds a sign as a world canvas: the root is sized in canvas units and scaled down to world
 * size, then gets an optional plaque and the text as children.
 */
#include "scenes/show/lettering.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/parts.h"

namespace scenes::show {
namespace {
constexpr float kUnitsTall = 200;  // canvas units of the letters' height
}

engine::SceneObject& Lettering(engine::SceneObject& parent, std::string name, std::string text, glm::vec3 position,
                               glm::vec3 euler, float height, float width, const SignStyle& style) {
  // The title, 1.35 tall and 5.2 wide, gives a unit of 0.00675, so its canvas is about 770 by 300
  // units and stands 2.025 high in the world. The extra half height leaves room around the
  // letters.
  const float unit = height / kUnitsTall;  // world units per canvas unit
  engine::SceneObject& sign = engine::CreateObject(std::move(name), &parent);
  sign.AddComponent<engine::RectTransform>().sizeDelta = {width / unit, kUnitsTall * 1.5f};
  sign.AddComponent<engine::Canvas>(engine::CanvasMode::World);
  sign.GetTransform().SetLocalPosition(position);
  sign.GetTransform().SetLocalEulerAngles(euler);
  sign.GetTransform().SetLocalScale(glm::vec3(unit));
  if (style.plaque) {
    kit::ShapeStyle shape;
    shape.face = style.plaqueColour;
    shape.lip = style.plaqueColour * glm::vec4(0.7f, 0.6f, 0.75f, 1);
    shape.radius = kUnitsTall * 0.5f;
    shape.rim = 14;
    shape.lipHeight = 18;
    kit::AddShape(kit::Stretched("Plaque", sign), shape);
  }
  kit::LabelStyle label;
  label.size = kUnitsTall;
  label.colour = style.colour;
  // The style gives a share, so the rim grows with the letters: 0.08 becomes 16 canvas units.
  label.outline = kUnitsTall * style.outline;
  label.shrinkToFit = false;
  kit::AddLabel(sign, "Text", std::move(text), label);
  return sign;
}

}  // namespace scenes::show
