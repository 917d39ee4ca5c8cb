#pragma once
// A contestant's name tag: a small world canvas over the head with the rank title (gold) above
// the name, filling the character's titleTxt and nameTxt. Main thread, inside a scene's build.

#include "engine/scene/scene_object.h"

class Character;

namespace scenes {

struct NameTagPlacement {
  float height;  // above the character's feet
  float scale;   // world units per canvas unit
};

engine::SceneObject& AddNameTag(engine::SceneObject& on, Character& character, NameTagPlacement placement,
                                const char* name = "");

}  // namespace scenes
