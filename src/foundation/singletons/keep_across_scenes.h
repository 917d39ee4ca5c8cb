#pragma once
// A component that, when created, marks its scene object to survive scene loads.

#include "engine/engine.h"

namespace Kestal::Utilities {

class KeepAcrossScenes : public engine::Component {
 public:
  void OnCreated() override { Owner().GetWorld().KeepAcrossScenes(Owner()); }
};

}  // namespace Kestal::Utilities
