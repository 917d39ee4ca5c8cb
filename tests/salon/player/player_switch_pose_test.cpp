// The catwalk's pose button: grey until she may change pose, two free changes, the third paid by
// a rewarded ad, and the picture always showing the pose the next tap plays.
#include <gtest/gtest.h>

#include "character/game_manager.h"
#include "character/user_data.h"
#include "character/user_data_service.h"
#include "engine/animation/skeletal/animator.h"
#include "engine/events/event_bus.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "events/game_play_event.h"
#include "foundation/threading/main_thread_dispatcher.h"
#include "salon/player/player.h"
#include "salon/player/player_switch_pose.h"
#include "salon/ui/ui_manager.h"
#include "support/engine_fixture.h"

namespace {

// Presses the pose button and watches three things: the pose events it sends, the picture it shows
// and the ad badge. Whether a tap counts depends on the animator flags, which open and close the
// player's pose window over the following frames. The game manager's offAds flag decides whether a
// paid change is rewarded. Setup order matters: the player starts first, then her pose order is
// fixed, and only then is the panel opened.
class SwitchPoseTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The user data sits in a static instance. Dropping it first keeps a play count set by one
    // test from reaching the next.
    UserData::SetInstance(nullptr);
    UserDataService::LoadUserData();
    game = &engine::CreateObject("GameManager").AddComponent<GameManager>();
    game->offAds = true;  // the rewarded ad pays at the next frame
    game->SetEnabled(false);
    engine::CreateObject("Dispatcher").AddComponent<Kestal::Utilities::MainThreadDispatcher>();
    auto& ui = engine::CreateObject("UIManager").AddComponent<UIManager>();
    toast = &engine::CreateObject("WaitPose");
    // Hidden at first, so that finding it active later means a tap brought it up.
    toast->SetActive(false);
    ui.notifications.Add(NotifiType::WaitPose, toast);

    auto& o = engine::CreateObject("Player");
    player = &o.AddComponent<Player>();
    auto& rig = engine::CreateObject("Female", &o);
    auto& refs = rig.AddComponent<GenderReferences>();
    refs._anim = rig.AddComponent<engine::Animator>();
    player->_genderReferences.Add(GenderType::Female, refs);
    player->isPlayer = true;
    player->CanMove(false);  // on the runway

    auto& panel = engine::CreateObject("PosePanel");
    // The panel stays closed while its references are filled in, and opens only at the end of the
    // setup.
    panel.SetActive(false);
    auto& button = engine::CreateObject("switchPoseBtn", &panel);
    auto& face = button.AddComponent<engine::UiImage>();
    auto& picture = engine::CreateObject("poseImg", &button).AddComponent<engine::UiImage>();
    pose = &panel.AddComponent<PlayerSwitchPose>();
    pose->switchPoseBtn = button.AddComponent<engine::Button>();
    pose->buttonImg = face;
    pose->poseImg = picture;
    for (const char* what : {"adsIcon", "handIcon", "glow"}) {
      auto& part = engine::CreateObject(what, &button);
      (std::string(what) == "adsIcon" ? pose->adsIcon : std::string(what) == "glow" ? pose->effObj : pose->handIcon) = part;
    }
    // Sprites without a texture, named after their index from Pose0 to Pose17, so the picture can
    // be checked by name.
    for (int i = 0; i < 18; ++i) pose->poseSprite.push_back(engine::Sprite{nullptr, {0, 0, 1, 1}, {1, 1}, {}, "Pose" + std::to_string(i)});
    pose->player = *player;
    // Records the pose carried by each switch event, so the list holds what was really announced,
    // in order.
    engine::Bus::Listen<GamePlayEvent>(&o, [this](const GamePlayEvent& e) {
      if (e.EventType == GamePlayEventType::SwitchPose) played.push_back(e.poseIndex);
    });
    // She has to start before the next lines: starting draws a pose order of its own, which would
    // overwrite the fixed one.
    Frames(2);
    player->iPose = {4, 9, 2, 11};  // in place of the order drawn when she took her rig
    player->newPose = 4;
    panel.SetActive(true);
    Frames(1);
  }

  engine::Animator& Anim() { return *player->Anim(); }
  // The frame after the press lets its effects settle. A test that must look before any frame has
  // run calls Press itself.
  void Tap() {
    pose->switchPoseBtn->Press();
    Frames(1);
  }
  std::string Picture() const { return pose->poseImg->sprite ? pose->poseImg->sprite->name : std::string(); }
  bool AdBadge() const { return pose->adsIcon->ActiveSelf(); }

  GameManager* game = nullptr;
  engine::SceneObject* toast = nullptr;
  Player* player = nullptr;
  PlayerSwitchPose* pose = nullptr;
  std::vector<int> played;
};

TEST_F(SwitchPoseTest, GreyUntilSheStrikesHerFirstPoseAndATapMeanwhileOnlyToasts) {
  EXPECT_FALSE(pose->Ready());
  EXPECT_EQ(pose->buttonImg->color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
  // The grey button still takes the press: it answers with the toast and sends no pose event.
  Tap();
  EXPECT_TRUE(played.empty());
  EXPECT_TRUE(toast->ActiveSelf());

  Anim().SetBool("bPose", true);  // the catwalk's first pose at the end of the runway
  Frames(2);
  EXPECT_TRUE(player->canSwicthPose);
  EXPECT_TRUE(pose->Ready());
  EXPECT_EQ(pose->buttonImg->color, glm::vec4(1));
  EXPECT_TRUE(pose->effObj->ActiveSelf());
  EXPECT_EQ(Picture(), "Pose4");
  Anim().SetBool("bPose", false);  // between two poses she is still at the end
  Frames(2);
  EXPECT_TRUE(player->canSwicthPose);
  Anim().SetBool("bMove", true);  // walking off: the window closes
  Frames(2);
  EXPECT_FALSE(player->canSwicthPose);
}

TEST_F(SwitchPoseTest, TwoChangesAreFreeTheThirdIsPaidByAnAdAndThenTwoAreFreeAgain) {
  Anim().SetBool("bPose", true);
  Frames(2);
  // Each tap plays the pose the picture showed and shows the one after it.
  Tap();
  EXPECT_EQ(played, (std::vector<int>{4}));
  EXPECT_EQ(Picture(), "Pose9");
  EXPECT_FALSE(AdBadge());
  Tap();
  EXPECT_EQ(played, (std::vector<int>{4, 9}));
  EXPECT_EQ(Picture(), "Pose2");
  EXPECT_TRUE(AdBadge()) << "the next one costs an ad";

  // Pressed without a frame, to catch the moment when the ad has been asked for but not yet
  // rewarded.
  pose->switchPoseBtn->Press();
  EXPECT_EQ(played.size(), 2u) << "nothing before the reward";
  Frames(2);
  EXPECT_EQ(played, (std::vector<int>{4, 9, 2}));
  EXPECT_EQ(Picture(), "Pose11");
  EXPECT_FALSE(AdBadge());
  // The count goes back to 0, not 1: the paid change does not use up one of the two free ones.
  EXPECT_EQ(pose->swicthCount, 0);

  Tap();
  Tap();
  // The order wraps round: after 4, 9, 2 and 11 the next pose is 4 again.
  EXPECT_EQ(played, (std::vector<int>{4, 9, 2, 11, 4}));
  EXPECT_TRUE(AdBadge());
}

TEST_F(SwitchPoseTest, WithoutARewardTheThirdTapChangesNothing) {
  Anim().SetBool("bPose", true);
  Frames(2);
  Tap();
  Tap();
  // Switched only now, after the two free taps, so that just the paid one meets the missing ad.
  game->offAds = false;  // ads on, and none can be shown here
  Tap();
  // Longer than the two frames in which the paid test gets its reward, so a late one would show up
  // here.
  Frames(3);
  EXPECT_EQ(played, (std::vector<int>{4, 9}));
  EXPECT_EQ(Picture(), "Pose2");
  EXPECT_TRUE(AdBadge());
  // The count stays at 2, so the next tap asks for an ad again.
  EXPECT_EQ(pose->swicthCount, 2);
}

TEST_F(SwitchPoseTest, TheHandPointsAtTheButtonInTheFirstGameOnly) {
  Anim().SetBool("bPose", true);
  Frames(2);
  EXPECT_TRUE(pose->handIcon->ActiveSelf());
  Seconds(0.75);
  const float s = pose->handIcon->GetTransform().LocalScale().x;
  // The hand pulses between its own size and a tenth more; the small margin above 1.1 is for
  // rounding.
  EXPECT_GT(s, 1.0f);
  EXPECT_LE(s, 1.1f + 1e-4f);
  Tap();
  EXPECT_FALSE(pose->handIcon->ActiveSelf());

  pose->Owner().SetActive(false);
  // Changed while the panel is closed, so the count is already 1 when it opens again.
  UserData::Instance().playCount = 1;
  pose->Owner().SetActive(true);
  Frames(2);
  // She is still in her pose and the button is usable, so the hand is missing because of the play
  // count and not because the window has closed.
  EXPECT_TRUE(pose->Ready());
  EXPECT_FALSE(pose->handIcon->ActiveSelf());
}

}  // namespace
