#pragma once
// ResultsRow: one row of the result table. SetInfor(rank, name, star) writes the place (rank + 1),
// the name, the stars and the gold of that table row (iGold[rank]).
//
// The player's row (named "You") shows the boosters when the scene has a booster manager: with
// star and coin multiples sm and cm, the star text reads "sm x star" while sm > 1, else the
// stars alone, and the gold text likewise. kCountDelaySeconds later both count from their first
// value to the multiplied value (rounded half to even) over kCountSeconds. Counting is real
// time, owned by the row; a new SetInfor replaces a count that has not finished.
//
// `boosterMultiples` answers the two multiples, or nothing when the scene has no booster manager
// (its default answers nothing). `userOutLine`, when set, is active on the player's row alone.
// A rank outside iGold pays 0. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/tweens.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"

class ResultsRow : public engine::Component {
 public:
  static constexpr const char* kPlayerName = "You";
  static constexpr float kCountDelaySeconds = 5.f;
  static constexpr float kCountSeconds = 1.f;

  struct Multiples {
    float star = 1, coin = 1;
  };

  std::vector<int> iGold{300, 150, 100, 50, 20, 10};
  engine::Ref<engine::Text> place, player, star, gold;
  engine::Ref<engine::SceneObject> userOutLine;
  std::function<std::optional<Multiples>()> boosterMultiples;

  void SetInfor(int rank, const std::string& playerName, int starValue);

  // Rounds to the nearest whole number, halves to even.
  static int RoundEven(double value);
  // "2 x 7" when the multiple is above 1, else "7".
  static std::string Multiplied(float multiple, int value);

 private:
  int GoldOf(int rank) const;
  void Count(engine::Ref<engine::Text> text, int from, int to, engine::TweenHandle& tween);

  engine::TweenHandle wait_, starCount_, goldCount_;
};
