#pragma once
// FadeGroup: settings for a whole subtree. Alpha multiplies the colour of every graphic below;
// a group that does not block touches lets them through everything below it (as if none of
// its graphics were touchable); a group that is not interactable turns off the controls below
// (they still catch touches, so nothing behind them reacts). Nested groups multiply and AND.

#include "engine/scene/component.h"

namespace engine {

class SceneObject;

class FadeGroup final : public Component {
 public:
  float alpha = 1;
  bool blocksTouches = true;
  bool interactable = true;
};

// The product of the alphas of the enabled fade groups on `object` and above.
float EffectiveAlpha(const SceneObject& object);
// False when an enabled fade group on `object` or above is not interactable.
bool GroupsAllowInteraction(const SceneObject& object);

// RectMask: clips everything below its object (not the object's own graphics) to its rect.
// Clips are axis-aligned in canvas units; nested masks intersect.
class RectMask final : public Component {};

}  // namespace engine
