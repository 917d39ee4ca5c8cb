#pragma once
// VoteSystem: the five star buttons of the catwalk vote. At the first frame each star button is
// wired to its own click; a click while `canClick` lights the stars up to the clicked one (spr2)
// and leaves the rest unlit (spr1), and no further click lights anything until the panel closes.
// Disabling the component (its panel closing) unlights every star and allows a click again.
//
// The stars only present the vote. Every click of star k (1 to 5) also raises `onVote(k)`, also
// after the first: the round keeps its own gate on how many votes a walk takes. Each star's
// picture is the UiImage on its button's object (a button without one is lit by nobody).
// Main thread only.

#include <functional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"

class VoteSystem : public engine::Component {
 public:
  engine::Sprite spr1;  // unlit
  engine::Sprite spr2;  // lit
  std::vector<engine::Ref<engine::Button>> starBtn;
  bool canClick = true;
  std::function<void(int star)> onVote;

  engine::Routine OnFirstFrame() override;
  void OnDisabled() override;

  // What a click on the star at `index` (0 based) does.
  void Click(int index);
  // Whether the star at `index` shows the lit picture.
  bool Lit(int index) const;

 private:
  void ShowUpTo(int lastLit);
};
