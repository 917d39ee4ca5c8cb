// What a claim pays: stars are the player's score plus 8 after the first round and the score
// times the star booster afterwards; gold is the place's gold, times the needle for an ad, times
// the coin booster.
#include "round_fixture.h"

namespace {

TEST(RoundClaim, StarsAndGoldByTheRules) {
  struct Case {
    int score, playCount, sm;
    int stars;
  } stars[] = {
      {7, 1, 1, 15}, {20, 1, 3, 28},  // first round: +8 whatever the score, boosters ignored
      {0, 1, 2, 8},  {12, 2, 1, 12}, {12, 4, 2, 24}, {0, 3, 2, 0},
  };
  for (const Case& c : stars) EXPECT_EQ(GamePlayManager::ClaimStars(c.score, c.playCount, c.sm), c.stars) << c.score;
  struct Gold {
    int gold;
    float x;
    bool ads;
    int cm;
    int paid;
  } gold[] = {
      {300, 1.5f, true, 2, 900},  {300, 1.5f, false, 2, 600}, {150, 3, true, 1, 450},
      {100, 1.5f, true, 1, 150},  {10, 1.5f, true, 1, 15},    {50, 1.7f, true, 1, 85},
      {20, 1.25f, true, 3, 75},  // 25 truncated first, then the booster
  };
  for (const Gold& g : gold) EXPECT_EQ(GamePlayManager::ClaimCoins(g.gold, g.x, g.ads, g.cm), g.paid) << g.gold;
}

}  // namespace
