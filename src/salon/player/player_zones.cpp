// The player's trigger zones: stations start their service, booths outline their items.
#include "character/sitdown.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "events/game_play_event.h"
#include "events/item_event.h"
#include "salon/booths/booth.h"
#include "salon/player/player.h"
#include "salon/stations/customize_item.h"

namespace {
constexpr const char* kStationTag = "CustomizeItem";
constexpr const char* kBoothTag = "Booth";
}  // namespace

void Player::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& zone = other.Owner();
  const std::string& tag = zone.Tag();
  if (tag == kStationTag) {
    CustomizeItem* station = zone.GetComponentInParent<CustomizeItem>();
    if (!station) return;
    const bool seats = station->customizeType == CustomizeType::HairSalon || station->customizeType == CustomizeType::MakeUp;
    if (Sitdown* sit = Owner().GetComponent<Sitdown>()) sit->OnTriggerEnter(zone, seats);
    ItemEvent::UseService(engine::Ref<CustomizeItem>(*station));
  } else if (tag == kBoothTag) {
    Booth* booth = BoothOf(zone);
    if (!booth) return;
    booth->ShowOutLine();
    if (boothTriggerCount++ == 0) GamePlayEvent::OutlineActive(true);
  }
  // "LuckyBox", "Booster", "DropItem" and "DropBody" zones start their pick-up's ring; the
  // pick-ups are not in the salon yet.
}

void Player::OnTriggerExit(engine::Collider& other) {
  engine::SceneObject& zone = other.Owner();
  if (zone.Tag() != kBoothTag) return;
  Booth* booth = BoothOf(zone);
  if (!booth) return;
  booth->HideOutLine();
  // A zone that was entered before this player listened cannot take the count below zero.
  if (boothTriggerCount <= 0) return;
  if (boothTriggerCount-- == 1) GamePlayEvent::OutlineActive(false);
}
