#pragma once
// OnClickEndService: the tap area that ends the player's service at a station. A tap on the
// engine::Button of its object raises ItemEvent::EndService(); the round driver does the rest.
// Wired when the object is first active. Main thread.

#include "engine/scene/component.h"

class OnClickEndService : public engine::Component {
 public:
  void OnCreated() override;
};
