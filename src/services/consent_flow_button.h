#pragma once
// ConsentFlowButton: goes on an object with a Button (the settings panel's privacy button). At its
// first frame it wires the click (click sound, then the privacy-options form) and shows its
// object only when the consent platform says the privacy-options form is required. It asks once
// and does not follow later changes. Without a Button on its object it logs an error and only
// hides or shows itself. Main thread.

#include "engine/engine.h"

namespace Kestal {

class ConsentFlowButton : public engine::Component {
 public:
  engine::Routine OnFirstFrame() override;
};

}  // namespace Kestal
