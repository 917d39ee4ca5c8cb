#pragma once
// CustomizeItem: one service station of the salon (hair salon, make-up table, skin-tone booth,
// body machine): the screens the round opens and closes for the player, where the camera and the
// seated or standing contestant go, who is using it, and an optional door animation. While in use
// its trigger zone is off, so nobody else walks into it. Main thread.

#include <functional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/time/routine.h"
#include "salon/stations/customize_type.h"
#include "salon/ui/ui_type.h"

class TweenAnim;

class CustomizeItem : public engine::Component {
 public:
  using Action = std::function<void()>;

  bool multiUI = false;
  std::vector<UIType> uiType;        // shown when the player's service starts
  std::vector<UIType> toggleUiType;  // hidden at the start, shown again at the end
  std::vector<UIType> hideUIType;    // hidden at the end when multiUI is set
  engine::Ref<TweenAnim> anim;       // optional door animation
  CustomizeType customizeType = CustomizeType::HairSalon;
  engine::Ref<engine::SceneObject> camPos, charPos, endPos;
  UserType userType = UserType::None;
  engine::Ref<engine::BoxCollider> coll;  // the trigger zone, taken from this object at the first frame

  engine::SceneObject& camP() const { return *camPos; }
  engine::SceneObject& charP() const { return *charPos; }
  engine::SceneObject& endP() const { return *endPos; }
  const std::vector<UIType>& _hideUIType() const { return multiUI ? hideUIType : uiType; }

  engine::Routine OnFirstFrame() override;
  // Zone off, user recorded.
  void UseService(UserType user);
  // Bots only: the door (if any) closes behind the user; `subAction` runs once it is shut.
  void AnimUseService(Action subAction);
  // With a door: it opens (`subAction` as it starts to swing), then the zone is back on, the user
  // None and `lastAction` runs. Without one: zone on and user None at once; neither action runs.
  void EndService(Action lastAction, Action subAction);

 private:
  void Free();  // zone on, user None
};
