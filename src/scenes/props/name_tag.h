#pragma once
// A contestant's name tag: a small world canvas over the head with the rank title (gold) above
// the name, filling the character's titleTxt and nameTxt. Main thread, inside a scene's build.
//
// Tags keep readable where contestants crowd (NameTagView): every late frame the tags in view
// are laid out on screen nearest first. Each keeps a screen size between a floor and a ceiling
// (a far tag is not lost in the distance, a near one does not fill the screen); one that would
// cover a nearer tag rises above it, by up to kMaxLift of its own height, and fades out when
// that is not enough, as does a tag too far away to read or one that would reach into the row of
// buttons along the screen's top. Tags move and fade smoothly.

#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

class Character;
namespace engine {
class FadeGroup;
class Text;
}  // namespace engine

namespace scenes {

struct NameTagPlacement {
  float height;  // above the character's feet
  float scale;   // world units per canvas unit
};

engine::SceneObject& AddNameTag(engine::SceneObject& on, Character& character, NameTagPlacement placement,
                                const char* name = "");

class NameTagView : public engine::Component {
 public:
  static constexpr float kMaxLift = 1.3f;

  NameTagPlacement placement{};
  engine::Ref<engine::Text> title, name;
  engine::Ref<engine::FadeGroup> fade;

  NameTagView();
  ~NameTagView() override;
  void OnLateFrame() override;

  // Lays out every enabled tag in view for a camera's view-projection and a window of `window`
  // pixels; `seconds` since the last layout eases them there (0 puts them there at once).
  static void LayOut(const glm::mat4& viewProjection, glm::vec2 window, float seconds);

  // Where the last layout wanted this tag: its lift over its rest height (world units), its scale
  // factor and whether it shows.
  float targetLift = 0, targetScale = 1;
  bool shown = true;

 private:
  float lift_ = 0, scale_ = 1, alpha_ = 1;
};

}  // namespace scenes
