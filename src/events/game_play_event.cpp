/*
 * Raises the round's events from one shared record. Triggers with arguments store them first and
 * then call Raise, which sets the kind and copies the record; triggers without arguments go
 * straight to Raise.
 */
#include "events/game_play_event.h"

#include "events/shared_record.h"

namespace {
void Raise(GamePlayEventType kind) { RaiseShared<GamePlayEvent>(kind); }
}  // namespace

GamePlayEvent& GamePlayEvent::Shared() { return SharedInstance<GamePlayEvent>(); }

void GamePlayEvent::ShowTime() { Raise(GamePlayEventType::ShowTime); }
void GamePlayEvent::RandomTheme(std::string name) {
  Shared().themeName = std::move(name);
  Raise(GamePlayEventType::RandomTheme);
}
void GamePlayEvent::UpdateResourceUI() { Raise(GamePlayEventType::UpdateResourceUI); }
void GamePlayEvent::OutlineActive(bool active) {
  // OutlineActive(true) followed by ShowTime raises a ShowTime copy whose outlineActive is still
  // true, so read the field only with its own kind.
  Shared().outlineActive = active;
  Raise(GamePlayEventType::OutlineActive);
}
void GamePlayEvent::ShowStylistPopup() { Raise(GamePlayEventType::ShowStylistPopup); }
void GamePlayEvent::WatchAdsGetGold() { Raise(GamePlayEventType::WatchAdsGetGold); }
void GamePlayEvent::ConvertItemToGold() { Raise(GamePlayEventType::ConvertItemToGold); }
void GamePlayEvent::SwicthPose(int pose, int idle, engine::Ref<engine::Object> animator) {
  GamePlayEvent& e = Shared();
  e.poseIndex = pose;
  e.idleClipIndex = idle;
  e.animator = animator;
  Raise(GamePlayEventType::SwitchPose);
}
