// The decisions of a rival's outfit plan: which step comes next, when it is ready, and what it
// puts on at once when the show begins.
#include <map>

#include <gtest/gtest.h>

#include "salon/bots/bot_plan.h"

namespace {

// Entries go in by list order, and the step tests depend on that because the visits they expect
// follow the order of the list.
OutfitPlan Plan(std::initializer_list<std::pair<ItemType, int>> entries) {
  OutfitPlan p;
  for (auto [k, n] : entries) p.Add(k, n);
  return p;
}

// The planner's inputs in a form a test can edit: change plan, worn or free, then call View()
// again. The view holds a pointer and lambdas bound to this object, so a copied or moved Bench
// would leave them pointing at the old one.
struct Bench {
  OutfitPlan plan = Plan({{ItemType::Shirt, 1}, {ItemType::Hair, 1}, {ItemType::Pant, 1}, {ItemType::Emotion, 1}});
  std::map<ItemType, int> worn{{ItemType::Hair, 1}};  // every bot wears its lobby hair
  std::map<CustomizeType, bool> free{{CustomizeType::HairSalon, true}, {CustomizeType::MakeUp, true},
                                     {CustomizeType::SkinTone, true}, {CustomizeType::Body, true}};
  BotPlanView view;
  // Rebinds the lookups and recounts the worn kinds, but leaves the flags a test has set on the
  // view, such as hairVisited or canModifyPath, as they are. The count is a snapshot, so a change
  // to worn needs a new call before the next decision.
  BotPlanView& View() {
    view.plan = &plan;
    view.worn = [this](ItemType t) { return worn.contains(t) ? worn[t] : 0; };
    view.wornKinds = 0;
    // Counts kinds, not pieces: two shirts and one hair make 2.
    for (auto& [k, n] : worn) view.wornKinds += n > 0 ? 1 : 0;
    // A station absent from the map reads as taken, since operator[] inserts false.
    view.stationFree = [this](CustomizeType t) { return free[t]; };
    return view;
  }
};

BotStep Booth(ItemType t) { return {BotStepKind::Booth, t}; }

// A whole round walked step by step: each step is "done" as the bot would do it, and the order
// of visits is the plan's, with the body station first and the skin tone once enough is worn.
TEST(BotPlan, StepsFollowThePlanOrderWithBodyFirstAndSkinAfterEnoughKinds) {
  Bench b;
  // The lobby hair and the shirt make two kinds, and the pants make three, so the skin tone is
  // expected right after the pants booth and ahead of the make-up.
  b.view.iskin = 3;
  b.view.canModifyPath = true;
  std::vector<BotStep> seen;
  // The expected walk takes seven steps. The cap makes a plan that never reaches Wander fail on
  // the comparison instead of looping for ever.
  for (int guard = 0; guard < 12; ++guard) {
    const BotStep step = NextPlanStep(b.View());
    seen.push_back(step);
    // Each case writes back what the visit would have changed, and the next View() hands it to the
    // planner. The body visit is marked by withdrawing its permission, the booths by a higher worn
    // count, the others by a flag.
    switch (step.kind) {
      case BotStepKind::Body: b.view.canModifyPath = false; break;
      case BotStepKind::Booth: ++b.worn[step.itemType]; break;
      case BotStepKind::HairSalon: b.view.hairVisited = true; break;
      case BotStepKind::SkinTone: b.view.bskin = true; break;
      case BotStepKind::MakeUp: b.view.bemotion = true; break;
      case BotStepKind::Wander: break;
    }
    if (step.kind == BotStepKind::Wander) break;
  }
  const std::vector<BotStep> expected = {{BotStepKind::Body},      Booth(ItemType::Shirt), {BotStepKind::HairSalon},
                                         Booth(ItemType::Pant),    {BotStepKind::SkinTone}, {BotStepKind::MakeUp},
                                         {BotStepKind::Wander}};
  EXPECT_EQ(seen, expected);
}

TEST(BotPlan, HairCountsAsMetOnlyAfterASalonVisitAndATakenSalonIsPassedOver) {
  Bench b;
  b.plan = Plan({{ItemType::Hair, 1}, {ItemType::Shoes, 1}});
  EXPECT_EQ(NextPlanStep(b.View()).kind, BotStepKind::HairSalon) << "lobby hair alone does not meet the entry";
  b.free[CustomizeType::HairSalon] = false;
  EXPECT_EQ(NextPlanStep(b.View()), Booth(ItemType::Shoes)) << "a taken salon lets the bot dress on";
  b.free[CustomizeType::HairSalon] = true;
  // The salon is free again here, so only the visit flag can move the plan on to the shoes.
  b.view.hairVisited = true;
  EXPECT_EQ(NextPlanStep(b.View()), Booth(ItemType::Shoes));
}

TEST(BotPlan, BodyStationOnlyWhenAllowedAndFree) {
  Bench b;
  b.view.canModifyPath = true;
  // Permission with a taken station, then both, then a free station without permission: either
  // condition missing is enough to send the bot to its first booth.
  b.free[CustomizeType::Body] = false;
  EXPECT_EQ(NextPlanStep(b.View()), Booth(ItemType::Shirt));
  b.free[CustomizeType::Body] = true;
  EXPECT_EQ(NextPlanStep(b.View()).kind, BotStepKind::Body);
  b.view.canModifyPath = false;
  EXPECT_EQ(NextPlanStep(b.View()), Booth(ItemType::Shirt));
}

TEST(BotPlan, MetEmotionEntryStillSendsToMakeUpUntilDone) {
  Bench b;
  b.plan = Plan({{ItemType::Emotion, 1}});
  // The count already meets the entry, so this shows that the make-up visit is judged by bemotion
  // and not by what is worn.
  b.worn[ItemType::Emotion] = 1;
  EXPECT_EQ(NextPlanStep(b.View()).kind, BotStepKind::MakeUp);
  b.view.bemotion = true;
  EXPECT_EQ(NextPlanStep(b.View()).kind, BotStepKind::Wander);
}

TEST(BotPlan, ReadyNeedsEveryCountedEntryAndTheMakeUp) {
  Bench b;
  auto worn = [&](ItemType t) { return b.worn.contains(t) ? b.worn[t] : 0; };
  // Only the lobby hair is worn, so the shirt and pants hold it back even with the make-up done.
  EXPECT_FALSE(PlanReady(b.plan, worn, true));
  b.worn[ItemType::Shirt] = 1;
  b.worn[ItemType::Pant] = 1;
  EXPECT_FALSE(PlanReady(b.plan, worn, false)) << "make-up not done";
  EXPECT_TRUE(PlanReady(b.plan, worn, true)) << "hair counts by the lobby hair, emotion by the visit";
  // Raising the wanted shirts to 2 while one is worn makes a ready plan unready, so counts are
  // compared and not mere presence.
  b.plan.SetValueByKey(ItemType::Shirt, 2, false);
  EXPECT_FALSE(PlanReady(b.plan, worn, true));
}

TEST(BotPlan, ShowTimeCompletionCountsForFewAndManyItems) {
  const auto none = [](ItemType) { return 0; };
  const auto hairOnly = [](ItemType t) { return t == ItemType::Hair ? 1 : 0; };
  const OutfitPlan clothesFirst = Plan({{ItemType::Shirt, 1}, {ItemType::Pant, 1}, {ItemType::Shoes, 1}, {ItemType::Hat, 1}});
  const OutfitPlan hairFirst = Plan({{ItemType::Hair, 1}, {ItemType::Shirt, 1}, {ItemType::Pant, 1}, {ItemType::Emotion, 1}});
  // Hair and emotion steps are left out of this count, so the numbers below speak of clothes
  // alone.
  const auto clothing = [](const std::vector<ShowTimeStep>& steps) {
    int n = 0;
    for (const auto& s : steps) n += s.kind == ShowTimeKind::Clothing ? 1 : 0;
    return n;
  };
  struct Case {
    const char* what;
    const OutfitPlan& plan;
    std::function<int(ItemType)> worn;
    bool few;
    // With few set, two of the four clothes go on, but just one when the met hair stands ahead of
    // them. Without it, all the unmet clothes go on: four in the first plan, two in the second.
    int clothes;
  } cases[] = {
      {"few, nothing met", clothesFirst, none, true, 2},
      {"few, lobby hair met before the first clothes", hairFirst, hairOnly, true, 1},
      {"many, nothing met", clothesFirst, none, false, 4},
      {"many, lobby hair met", hairFirst, hairOnly, false, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(clothing(ShowTimeSteps(c.plan, c.worn, c.few, false, false)), c.clothes) << c.what;

  // With nothing worn, even the hair becomes a step, and the four steps keep the plan's order.
  const auto many = ShowTimeSteps(hairFirst, none, false, false, false);
  const std::vector<ShowTimeStep> expected = {{ShowTimeKind::Hair, ItemType::Hair}, {ShowTimeKind::Clothing, ItemType::Shirt},
                                              {ShowTimeKind::Clothing, ItemType::Pant}, {ShowTimeKind::Emotion, ItemType::Emotion}};
  EXPECT_EQ(many, expected);
  EXPECT_EQ(ShowTimeSteps(hairFirst, none, false, true, false).size(), 3u) << "make-up done: no emotion";
}

TEST(BotPlan, DirectBeardDoesNotCountAgainstTheLimit) {
  const OutfitPlan plan = Plan({{ItemType::Band, 1}, {ItemType::Beard, 1}, {ItemType::FullOutfit, 1}, {ItemType::Hat, 1}});
  // The band and the full outfit fill the two places, so the hat is dropped. Were the beard
  // counted, the list would end before the full outfit.
  const auto steps = ShowTimeSteps(plan, [](ItemType) { return 0; }, true, false, true);
  const std::vector<ShowTimeStep> expected = {{ShowTimeKind::Clothing, ItemType::Band}, {ShowTimeKind::DirectBeard, ItemType::Beard},
                                              {ShowTimeKind::Clothing, ItemType::FullOutfit}};
  EXPECT_EQ(steps, expected);
}

TEST(BotPlan, ShuffleKeepsEveryEntry) {
  const OutfitPlan plan = Plan({{ItemType::Shirt, 1}, {ItemType::Pant, 2}, {ItemType::Hair, 1}, {ItemType::Emotion, 1}});
  const OutfitPlan shuffled = ShuffledPlan(plan);
  // Equal sizes plus a match for every key rule out lost and added entries. Order is not checked,
  // as a shuffle may return the order it was given.
  ASSERT_EQ(shuffled.dicts.size(), plan.dicts.size());
  for (const auto& e : plan.dicts) EXPECT_EQ(shuffled.GetValueByKey(e->Key), e->Value);
}

TEST(BotPlan, TwoDigitIds) {
  EXPECT_EQ(TwoDigits(7), "07");
  EXPECT_EQ(TwoDigits(48), "48");
}

}  // namespace
