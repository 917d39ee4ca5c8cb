#pragma once
// PlayerSwitchPose: the pose button of the catwalk screen. It stays grey until the player may
// change pose (Player::canSwicthPose, set while she stands posing at the end of the runway); then
// two changes are free, the next one costs a rewarded ad, after which two are free again. The
// picture shows the pose the next tap plays. In the very first game a pulsing hand points at it.
// Main thread; its tweens and its wait are its own.

#include <string>
#include <vector>

#include "engine/animation/tween_handle.h"
#include "engine/scene/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"

class Player;
namespace engine {
class Graphic;
class UiImage;
}

class PlayerSwitchPose : public engine::Component {
 public:
  static constexpr int kFreeSwitches = 2;
  static constexpr float kPulseSeconds = 0.5f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kWaitToastSeconds = 1;

  engine::Ref<engine::UiImage> poseImg;    // the next pose's picture
  engine::Ref<engine::Button> switchPoseBtn;
  engine::Ref<engine::Graphic> buttonImg;  // the button's face, greyed with the picture
  std::vector<engine::Sprite> poseSprite;  // by pose number
  engine::Ref<engine::SceneObject> adsIcon, handIcon, effObj;
  engine::Ref<Player> player;
  int swicthCount = 0;
  engine::TweenHandle scalingHandIcon;

  engine::Routine OnFirstFrame() override;  // binds the tap
  void OnEnabled() override;
  // Shows the pose the next tap plays (its picture, once loaded).
  void UpdatePicture();
  void OnDisabled() override;

  void SwicthPose();
  bool Ready() const;  // the button is lit

 private:
  engine::Routine WaitForPose();
  void Pulse(float to);
  void UpdateIcon();
  void Tint(glm::vec4 colour);

  bool bound_ = false;
  bool lit_ = false;
};
