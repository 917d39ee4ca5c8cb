// The contestant list: the player moves to the end at the round start, the result sort puts the
// highest score first with ties kept in list order, and inactive entries stay where they are.
#include "round_fixture.h"

namespace {

class RoundOrder : public RoundTest {
 protected:
  // Rivals score their vote alone on a bare stage (no items, no body score).
  void Votes(std::vector<int> votes) {
    for (std::size_t i = 0; i < votes.size(); ++i) rivals[i]->subScore = votes[i];
  }
};

TEST_F(RoundOrder, PlayerMovesToTheEndAndTheRivalsKeepTheirOrder) {
  manager->characters = {*rivals[0], *player, *rivals[1], *rivals[2], *rivals[3], *rivals[4]};
  manager->PBS();
  EXPECT_EQ(Order(), (std::vector<std::string>{"Rival0", "Rival1", "Rival2", "Rival3", "Rival4", "Player"}));
  manager->characters = {*player, *rivals[0], *rivals[1], *rivals[2], *rivals[3], *rivals[4]};
  manager->PBS();
  EXPECT_EQ(Order().back(), "Player");
  EXPECT_EQ(Order().front(), "Rival0");
}

TEST_F(RoundOrder, HighestFirstAndTiesGoToTheEarlierEntry) {
  UserData::Instance().playCount = 1;  // no first-round bonus: the player scores 0 here
  struct Case {
    std::vector<int> votes;
    std::vector<std::string> order;
    int playerRank;
  } cases[] = {
      {{1, 5, 3, 5, 2}, {"Rival1", "Rival3", "Rival2", "Rival4", "Rival0", "Player"}, 5},
      {{0, 0, 0, 0, 0}, {"Rival0", "Rival1", "Rival2", "Rival3", "Rival4", "Player"}, 5},  // the player loses every tie
      {{2, 2, 4, 0, 0}, {"Rival2", "Rival0", "Rival1", "Rival3", "Rival4", "Player"}, 5},
  };
  for (const Case& c : cases) {
    manager->characters = {*rivals[0], *rivals[1], *rivals[2], *rivals[3], *rivals[4], *player};
    Votes(c.votes);
    manager->BubbleSort();
    EXPECT_EQ(Order(), c.order);
    EXPECT_EQ(manager->PlayerRank(), c.playerRank);
  }
}

TEST_F(RoundOrder, InactiveEntriesNeverMoveAndAreNeverPassed) {
  FirstRoundRivals();  // rivals 0 to 2 sit out
  // First round: the player gets 8 on top of a score of at most 10, and beats both rivals.
  Votes({9, 9, 9, 3, 7});
  manager->BubbleSort();
  EXPECT_EQ(Order(), (std::vector<std::string>{"Rival0", "Rival1", "Rival2", "Player", "Rival4", "Rival3"}));
  EXPECT_EQ(manager->PlayerRank(), 0);
  Votes({9, 9, 9, 9, 7});
  manager->characters = {*rivals[0], *rivals[1], *rivals[2], *rivals[3], *rivals[4], *player};
  manager->BubbleSort();
  EXPECT_EQ(Order(), (std::vector<std::string>{"Rival0", "Rival1", "Rival2", "Rival3", "Player", "Rival4"}));
  EXPECT_EQ(manager->PlayerRank(), 1);
}

}  // namespace
