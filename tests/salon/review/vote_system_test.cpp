// The vote's stars: one click lights the stars up to it until the panel closes.
#include "engine/ui/graphics/image.h"
#include "salon/review/vote_system.h"
#include "support/engine_fixture.h"

namespace {

// Builds a panel with five star buttons and a VoteSystem that is given an unlit and a lit sprite,
// and collects the star numbers it reports. Pressing a button drives both the lights and the
// callback, and the two are checked separately because they treat a second click differently.
class VoteStars : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    panel = &engine::CreateObject("Grading");
    vote = &panel->AddComponent<VoteSystem>();
    // The names are what sets these two otherwise default sprites apart.
    vote->spr1.name = "unlit";
    vote->spr2.name = "lit";
    for (int i = 0; i < 5; ++i) {
      engine::SceneObject& star = engine::CreateObject("star" + std::to_string(i + 1));
      star.SetParent(panel);
      star.AddComponent<engine::UiImage>(vote->spr1);
      vote->starBtn.push_back(&star.AddComponent<engine::Button>());
    }
    vote->onVote = [this](int star) { votes.push_back(star); };
    Frames(1);
  }
  std::vector<bool> Lit() const {
    std::vector<bool> lit;
    for (int i = 0; i < 5; ++i) lit.push_back(vote->Lit(i));
    return lit;
  }

  engine::SceneObject* panel = nullptr;
  VoteSystem* vote = nullptr;
  std::vector<int> votes;
};

TEST_F(VoteStars, ThirdStarLightsOneToThreeAndASecondClickWaitsForTheClose) {
  vote->starBtn[2]->Press();
  EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false, false}));
  vote->starBtn[4]->Press();
  EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false, false}));
  // Button index 2 reports star 3. The second click is still reported as 5, although the lights
  // stay at three.
  EXPECT_EQ(votes, (std::vector<int>{3, 5}));  // the round gates the value itself

  panel->SetActive(false);
  // Deactivating the panel puts the lights out and ends the lock, so the press after reopening
  // lights one star instead of being ignored.
  EXPECT_EQ(Lit(), std::vector<bool>(5, false));
  panel->SetActive(true);
  vote->starBtn[0]->Press();
  EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false, false, false}));
}

}  // namespace
