/*
 * Tracks who occupies a station by switching its trigger zone and user together: UseService claims
 * it, and Free releases it, at once or when the door has finished opening.
 */
#include "salon/stations/customize_item.h"

#include "salon/stations/tween_anim.h"

engine::Routine CustomizeItem::OnFirstFrame() {
  coll = Owner().GetComponent<engine::BoxCollider>();
  return {};
}

void CustomizeItem::UseService(UserType user) {
  if (engine::BoxCollider* zone = coll.TryGet()) zone->SetEnabled(false);
  userType = user;
}

void CustomizeItem::AnimUseService(Action subAction) {
  // Passed as the middle action, so an OperatingRoom runs it when the door is shut, before the peg
  // comes down.
  if (TweenAnim* door = anim.TryGet()) door->Close({}, std::move(subAction), {});
}

void CustomizeItem::EndService(Action lastAction, Action subAction) {
  TweenAnim* door = anim.TryGet();
  if (!door) {
    Free();
    return;
  }
  // The door may outlive this station by a frame; the station is only touched while it lives.
  door->Open({}, std::move(subAction), [self = engine::Ref<CustomizeItem>(this), last = std::move(lastAction)] {
    if (CustomizeItem* station = self.TryGet()) station->Free();
    if (last) last();
  });
}

void CustomizeItem::Free() {
  if (engine::BoxCollider* zone = coll.TryGet()) zone->SetEnabled(true);
  userType = UserType::None;
}
