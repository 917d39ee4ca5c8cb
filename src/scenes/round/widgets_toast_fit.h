#pragma once
// ToastFit: keeps a kit toast's banner as wide as the words someone else writes into it (the
// screen manager writes the catwalk introductions straight into the text).

#include <string>

#include "engine/scene/component.h"
#include "scenes/kit/toast.h"

namespace scenes::round {

class ToastFit : public engine::Component {
 public:
  engine::Ref<scenes::kit::ToastPop> pop;
  void OnLateFrame() override;

 private:
  std::string fitted_;
};

}  // namespace scenes::round
