#pragma once
// TweenAnim: a station's door animation; OperatingRoom is the body machine's.

#include <functional>

#include "engine/scene/component.h"

class TweenAnim : public engine::Component {
 public:
  using Action = std::function<void()>;
  virtual void Close(Action firstAction, Action doorClose, Action lastAction) = 0;
  virtual void Open(Action firstAction, Action doorOpen, Action lastAction) = 0;
};
