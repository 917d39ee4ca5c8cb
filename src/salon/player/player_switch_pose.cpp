/*
 * Runs the pose button from grey to lit and charges a rewarded ad once the free switches are used
 * up. Enabling resets the look and the count, then starts a routine that waits for the player to
 * allow posing. Each granted press poses the player, has the next pose chosen and shows its
 * picture.
 */
#include "salon/player/player_switch_pose.h"

#include "ads/my_simple_ad_controller.h"
#include "character/user_data.h"
#include "engine/animation/tween_transform.h"
#include "engine/animation/tween_values.h"
#include "engine/ui/graphics/image.h"
#include "salon/player/player.h"
#include "salon/ui/ui_manager.h"

namespace {
constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1}, kWhite{1};
constexpr float kPulseRest = 1;
constexpr const char* kPlacement = "switch_pose";

void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (engine::SceneObject* object = o.TryGet()) object->SetActive(on);
}
}  // namespace

engine::Routine PlayerSwitchPose::OnFirstFrame() {
  // bound_ keeps the click handler from being added twice, which would make one press count as
  // two.
  if (engine::Button* button = switchPoseBtn.TryGet(); button && !bound_) {
    button->onClick.Add(this, [this] { SwicthPose(); });
    bound_ = true;
  }
  co_return;
}

void PlayerSwitchPose::OnEnabled() {
  Show(adsIcon, false);
  Show(effObj, false);
  Tint(kGrey);
  UpdatePicture();
  lit_ = false;
  swicthCount = 0;
  // The pulse is stopped before its hand is hidden, as its completion would otherwise start the
  // next one.
  scalingHandIcon.Kill();
  Show(handIcon, false);
  StartRoutine(WaitForPose());
}

void PlayerSwitchPose::OnDisabled() { scalingHandIcon.Kill(); }

bool PlayerSwitchPose::Ready() const { return lit_; }

engine::Routine PlayerSwitchPose::WaitForPose() {
  engine::Until posing([this] {
    const Player* p = player.TryGet();
    return p && p->canSwicthPose;
  });
  co_await posing;
  Tint(kWhite);
  lit_ = true;
  Show(effObj, true);
  UpdatePicture();
  // The hand hint is for a user whose play count is still 0.
  if (UserData::Instance().playCount == 0 && handIcon.TryGet()) {
    Show(handIcon, true);
    Pulse(kPulseScale);
  }
}

void PlayerSwitchPose::Pulse(float to) {
  engine::SceneObject* hand = handIcon.TryGet();
  if (!hand) return;
  // Each tween ends by starting one toward the other scale, so the hand swells and shrinks until
  // the tween is killed. The exact comparison works because only these two constants are passed
  // in.
  const float next = to == kPulseScale ? kPulseRest : kPulseScale;
  scalingHandIcon = engine::Scale(*hand, to, kPulseSeconds).SetOwner(*this).SetRealTime().OnComplete([this, next] { Pulse(next); });
}

void PlayerSwitchPose::SwicthPose() {
  Player* p = player.TryGet();
  // Asks the player rather than lit_, which stays set until the next enabling even if posing is no
  // longer allowed.
  if (!p || !p->canSwicthPose) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowNotifi(NotifiType::WaitPose, kWaitToastSeconds);
    return;
  }
  if (engine::SceneObject* hand = handIcon.TryGet(); hand && hand->ActiveSelf()) {
    scalingHandIcon.Kill();
    hand->SetActive(false);
  }
  if (swicthCount < kFreeSwitches) {
    p->Pose(-1);
    ++swicthCount;
    UpdateIcon();
    return;
  }
  // The callback may come after this component is gone, so it holds a reference to resolve then,
  // not a bare this.
  engine::Ref<PlayerSwitchPose> self(*this);
  MySimpleAdController::MyShowRewardedAd(kPlacement, [self] {
    PlayerSwitchPose* me = self.TryGet();
    Player* who = me ? me->player.TryGet() : nullptr;
    if (!who) return;
    who->Pose(-1);
    me->UpdateIcon();
    // Hidden after UpdateIcon(), which shows the icon again while the count is above 1. Resetting
    // the count then opens a new run of free switches.
    Show(me->adsIcon, false);
    me->swicthCount = 0;
  });
}

void PlayerSwitchPose::UpdateIcon() {
  if (swicthCount > 1) Show(adsIcon, true);
  if (Player* p = player.TryGet()) p->NextPose();
  // Comes after NextPose() so that the picture is read from the pose that call leaves behind.
  UpdatePicture();
}

void PlayerSwitchPose::UpdatePicture() {
  const Player* p = player.TryGet();
  engine::UiImage* image = poseImg.TryGet();
  if (!p || !image) return;
  const int pose = p->_newPose();
  // A pose number without a sprite leaves the previous picture in place.
  if (pose >= 0 && pose < static_cast<int>(poseSprite.size())) image->sprite = poseSprite[static_cast<std::size_t>(pose)];
}

void PlayerSwitchPose::Tint(glm::vec4 colour) {
  if (engine::UiImage* image = poseImg.TryGet()) image->color = colour;
  if (engine::Graphic* face = buttonImg.TryGet()) face->color = colour;
}
