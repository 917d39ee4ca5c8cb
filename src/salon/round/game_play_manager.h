#pragma once
// GamePlayManager: the round driver of the game scene. So far it keeps the HUD's gold and star
// counters on the profile: set at once at its first frame, counted in a second after each
// change. Main thread only.

#include "engine/engine.h"
#include "events/game_play_event.h"

class GamePlayManager : public engine::Component {
 public:
  static constexpr float kCounterSeconds = 1;

  // Listens to the round's events from creation to destruction (so also while disabled).
  void OnCreated() override;
  void OnDestroyed() override;
  engine::Routine OnFirstFrame() override;

  void OnBusEvent(const GamePlayEvent& e);
};
