#pragma once
// ClaimGold: the end-of-round gold claim. A needle swings between 0 and 1 over sectors, each
// with a multiplier; the multiplier under the needle is what an ad pays, on top of the gold the
// player's place earned. The round reads iGold and xValue when a claim button pays, and sets
// `claimed`, which stops the needle.
//
// StartRotate(rank): iGold = liGold[rank] (0 outside the list), goldTxt shows it, goldXTxt the
// product with the multiplier left from the previous claim (1.5 the first time), truncated; the
// reward sound plays and the needle starts from where it is, moving up. Each frame until
// `claimed`, it turns round at 1 (moving up) and at 0 (moving down), moves rotationSpeed x
// frame time (game time), and the first sector in `value` holding the needle strictly between its
// two bounds sets xValue and goldXTxt; on a bound or outside every sector both stay. A new
// StartRotate replaces a needle that still runs. Main thread only.

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"
#include "foundation/containers/dictionary_lite.h"

class ClaimGold : public engine::Component {
 public:
  struct NeedleAngle {
    float angle1 = 0, angle2 = 0;  // needle values bounding a sector, in either order
    bool Holds(float needleValue) const;
    bool operator==(const NeedleAngle&) const = default;
  };

  std::vector<int> liGold{300, 150, 100, 50, 20, 10};
  engine::Ref<engine::Slider> needle;
  engine::Ref<engine::Text> goldTxt, goldXTxt;
  DictionaryLite<NeedleAngle, float> value;  // sector -> multiplier, first match wins
  float rotationSpeed = 1;                   // needle values per second
  engine::Ref<engine::Button> AdsClaimBtn, noThankBtn;
  float xValue = 1.5f;
  int iGold = 0;
  bool claimed = false;

  void StartRotate(int rank);
  int _gold() const { return iGold; }
  float _xValue() const { return xValue; }

  // One frame of the needle: turn at an end, move `dt` seconds, read the sector under it.
  void StepNeedle(float dt);
  float NeedleValue() const;
  int Direction() const { return direction_; }

 private:
  engine::Routine Rotate();
  void ShowMultiplied();

  int direction_ = 1;
  engine::RoutineId rotating_;
};
