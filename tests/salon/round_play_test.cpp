// Whole rounds by time on a bare stage: the walks in list order, one vote a walk, the skip, the
// result table, one claim a round and the way back to the lobby. Double taps, late rewards and
// late timers must not move a round twice.
#include "character/user_data_service.h"
#include "events/game_play_event.h"
#include "round_fixture.h"

namespace {

// A walk: up to 3 s to the transfer point, 0.75 s to the runway, 9 s down, 5 s of poses, 0.5 s
// to turn and 4 s out.
constexpr double kWalk = 3 + 0.75 + 9 + 5 + 0.5 + 4;
constexpr double kToFirstWalk = 2.5;
constexpr double kToRunway = 3 + 0.75 + 0.2;
constexpr double kReveal = 3;

class RoundPlay : public RoundTest {};

TEST_F(RoundPlay, FirstRoundPaysOnceAndReturnsToTheLobby) {
  FirstRoundRivals();
  StartRound();
  ASSERT_EQ(manager->CurrentPhase(), GamePlayManager::Phase::Dressing);
  ASSERT_EQ(Order().back(), "Player");

  // The countdown's end, a late refusal tap and the podium button all reach the show; once.
  GamePlayEvent::ShowTime();
  GamePlayEvent::ShowTime();
  manager->skipTimeBtn->Press();
  EXPECT_EQ(manager->CurrentPhase(), GamePlayManager::Phase::Show);
  EXPECT_FALSE(cd->InRound());
  const float clock = cd->currentTime;
  cd->OnMoreTimeReward();  // a reward for more time that lands during the show
  Seconds(0.5);
  EXPECT_FLOAT_EQ(cd->currentTime, clock);

  // Rival 3 walks first; a vote counts once, and only while the walk holds it.
  manager->SetSubScore(2);
  Seconds(kToFirstWalk + kToRunway);
  EXPECT_EQ(manager->currentCharacterCatwalk.TryGet(), rivals[3]);
  manager->SetSubScore(4);
  manager->SetSubScore(1);
  EXPECT_EQ(rivals[3]->subScore, 4);
  Seconds(kWalk);
  EXPECT_EQ(manager->currentCharacterCatwalk.TryGet(), rivals[4]);
  Seconds(kWalk);
  EXPECT_EQ(manager->currentCharacterCatwalk.TryGet(), player);
  EXPECT_EQ(rivals[4]->subScore, 0);
  Seconds(kWalk);
  ASSERT_EQ(manager->CurrentPhase(), GamePlayManager::Phase::Results);
  EXPECT_EQ(UserDataService::GetPlayCount(), 1);

  // The table's button before its 5 s: the claim opens once; the later timer does nothing.
  Seconds(kReveal + 0.5);
  EXPECT_FALSE(PanelShown(UIType::ClaimGold));
  manager->hideResultTable->Press();
  EXPECT_TRUE(PanelShown(UIType::ClaimGold));
  // Player 8 (first-round bonus) beats rival 3's 4 and rival 4's 0: first place, 300 gold.
  EXPECT_EQ(claim->_gold(), 300);
  claim->noThankBtn->Press();
  claim->noThankBtn->Press();
  manager->ClaimGold(300, 3, true);  // a late ad reward for the same claim
  EXPECT_EQ(UserDataService::GetGold(), 500 + 300);
  // The player's score no longer has the first-round bonus (play count 1): 0 + 8 stars.
  EXPECT_EQ(UserDataService::GetStar(), 8);
  EXPECT_FALSE(PanelShown(UIType::ClaimGold));
  Seconds(1);
  EXPECT_EQ(manager->CurrentPhase(), GamePlayManager::Phase::Lobby);
  Seconds(6);
  EXPECT_FALSE(PanelShown(UIType::ClaimGold));
  EXPECT_EQ(UserDataService::GetGold(), 800);
}

TEST_F(RoundPlay, SkippingARivalsWalkSendsThePlayerNext) {
  UserData::Instance().playCount = 1;
  StartRound();
  manager->skipTimeBtn->Press();
  Seconds(kToFirstWalk + kToRunway);
  manager->SetSubScore(5);
  Seconds(kWalk);
  EXPECT_EQ(manager->currentCharacterCatwalk.TryGet(), rivals[1]);
  manager->catwalkSkipTimeBtn->Press();
  EXPECT_EQ(manager->currentCharacterCatwalk.TryGet(), player);
  EXPECT_FALSE(manager->catwalkSkipTimeBtn->Owner().ActiveSelf());
  // The player's own walk cannot be skipped, and the skipped walk's late end starts nothing.
  manager->SkipCatwalkShow();
  EXPECT_EQ(manager->currentCharacterCatwalk.TryGet(), player);
  Seconds(kWalk + 0.5);
  ASSERT_EQ(manager->CurrentPhase(), GamePlayManager::Phase::Results);
  EXPECT_EQ(rivals[0]->subScore, 5);
  for (int i = 1; i < kRivals; ++i) EXPECT_EQ(rivals[static_cast<std::size_t>(i)]->subScore, 0);
  // The sorted table: rival 0's vote of 5 leads; the player (0, no bonus) loses the ties at 0.
  EXPECT_EQ(Order().front(), "Rival0");
  EXPECT_EQ(Order().back(), "Player");
  // Armed again for the next round.
  Seconds(kReveal + 0.1);
  EXPECT_TRUE(manager->catwalkSkipTimeBtn->Owner().ActiveSelf());
  // The 5 s timer opens the claim; the ad claim pays the needle's multiple of sixth place.
  Seconds(5.1);
  EXPECT_TRUE(PanelShown(UIType::ClaimGold));
  EXPECT_EQ(claim->_gold(), 10);
  manager->ClaimGold(claim->_gold(), 2, true);
  EXPECT_EQ(UserDataService::GetGold(), 500 + 20);
}

}  // namespace
