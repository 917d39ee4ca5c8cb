#include "scenes/props/name_tag.h"

#include "character/character.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "scenes/kit/kit.h"

namespace scenes {

engine::SceneObject& AddNameTag(engine::SceneObject& on, Character& character, NameTagPlacement placement,
                                const char* name) {
  auto& tag = engine::CreateObject("NameTag", &on);
  tag.GetTransform().SetLocalPosition({0, placement.height, 0});
  tag.GetTransform().SetLocalScale(glm::vec3(placement.scale));
  tag.AddComponent<engine::RectTransform>().sizeDelta = {520, 190};
  tag.AddComponent<engine::Canvas>(engine::CanvasMode::World);
  kit::LabelStyle title;
  title.size = kit::size::kBodyText;
  title.colour = kit::colour::kGold;
  engine::SceneObject& titleBox = kit::Box("title", tag, {520, 70}, {0.5f, 1}, {0, -10});
  character.titleTxt = kit::AddLabel(titleBox, "text", "", title);
  kit::LabelStyle label;
  label.size = kit::size::kButtonText;
  engine::SceneObject& nameBox = kit::Box("name", tag, {520, 90}, {0.5f, 0}, {0, 10});
  character.nameTxt = kit::AddLabel(nameBox, "text", name, label);
  return tag;
}

}  // namespace scenes
