#pragma once
// The gold claim's dial: a half ring of multiplier sectors over which a needle swings.
//
// ClaimDial draws one coloured band for each sector of `claim.value`, labelled with its
// multiplier ("x3"), and a needle that follows the claim's needle slider: value 0 points to the
// left end of the half ring, 1 to the right end. The slider is not interactable: only the claim
// moves it. Sectors outside 0..1 are cut at the ends.

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"
#include "salon/review/claim_gold.h"

namespace scenes::round {

// Turns its object to the slider's value every late frame.
class NeedleLook : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;
  void OnLateFrame() override;
  // The needle's angle (degrees about z, 0 upright, positive to the left) for a needle value.
  static float AngleOf(float value);
};

// Keeps the ad button's label on the multiplier under the needle ("Claim x3").
class ClaimLabel : public engine::Component {
 public:
  engine::Ref<ClaimGold> claim;
  engine::Ref<engine::Text> label;
  void OnLateFrame() override;

 private:
  float shown_ = -1;
};

struct DialParts {
  engine::SceneObject& object;
  engine::Slider& needle;
  engine::SceneObject& pointer;
};
// Under `parent`, `width` wide and width / 2 + a little high; fills `claim.needle`.
DialParts ClaimDial(engine::SceneObject& parent, ClaimGold& claim, float width);

}  // namespace scenes::round
