#pragma once
// ReviewScore: the review grade of a rating, and the review a rated item or body part gets.
//
// A rating of 5 grades 2 ("Perfect!"), 3 grades 1 ("Nice!"), anything else 0 ("Meh..."). The
// grade picks the review text of the screen manager's effect layer and the ItemCondition sound
// variant. With no screen manager, effect layer or sound manager in the scene, that part of the
// review is skipped. SetShow replaces the whole presentation (a scene without the HUD, or a test
// that records the ratings); null puts the default back. Main thread only.

#include <functional>

class ReviewScore {
 public:
  using ShowFn = std::function<void(int rating)>;

  static int ConvertScoreToIndex(int score);
  static void ShowReviewAndPlaySFX(int score);
  static void SetShow(ShowFn show) { Show() = std::move(show); }

 private:
  static ShowFn& Show() {
    static ShowFn show;
    return show;
  }
};
