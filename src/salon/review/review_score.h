#pragma once
// ReviewScore: shows the review of a rated body part (1, 3 or 5) and plays its sound. The review
// screen registers itself; with none registered a review is dropped.

#include <functional>

class ReviewScore {
 public:
  using ShowFn = std::function<void(int rating)>;
  static void SetShow(ShowFn show) { Show() = std::move(show); }
  static void ShowReviewAndPlaySFX(int rating) {
    if (Show()) Show()(rating);
  }

 private:
  static ShowFn& Show() {
    static ShowFn show;
    return show;
  }
};
