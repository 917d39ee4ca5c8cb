#include "salon/round/game_play_manager.h"

#include "engine/events/event_bus.h"
#include "salon/ui/ui_manager.h"

void GamePlayManager::OnCreated() { engine::Bus::Listen<GamePlayEvent>(this); }

void GamePlayManager::OnDestroyed() { engine::Bus::Unlisten<GamePlayEvent>(this); }

engine::Routine GamePlayManager::OnFirstFrame() {
  if (auto* ui = UIManager::Instance()) ui->UpdateResourceUI(0);
  co_return;
}

void GamePlayManager::OnBusEvent(const GamePlayEvent& e) {
  if (e.EventType != GamePlayEventType::UpdateResourceUI) return;
  if (auto* ui = UIManager::Instance()) ui->UpdateResourceUI(kCounterSeconds);
}
