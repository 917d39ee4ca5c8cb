#include "scenes/salon/station_kinds.h"

#include <stdexcept>

namespace scenes {
namespace {

// Seated services look from the seated head's height (where the round lifts the camera to),
// tilted down so that face and lap fill the upper half above the panel; standing ones frame the
// whole contestant between the panel's top and the clock.
constexpr glm::vec3 kSeatedEye{0, 1.15f, 1.8f}, kSeatedLook{0, 0.77f, 0};
constexpr glm::vec3 kStandingEye{0, 1.6f, 2.4f}, kStandingLook{0, 0.65f, 0};

const StationKind kKinds[] = {
    {CustomizeType::HairSalon,
     "HairSalon",
     "models/props/stations/HairSalon",
     UIType::HairStylePanel,
     true,
     {{{0, 1.2f, -0.88f}, {1.35f, 2.4f, 0.2f}}, {{0.78f, 0.5f, 0.06f}, {0.42f, 1.0f, 0.42f}}},
     kSeatedEye,
     kSeatedLook},
    {CustomizeType::MakeUp,
     "MakeUp",
     "models/props/stations/MakeUp",
     UIType::MakeUpPanel,
     true,
     {{{0, 0.5f, -0.78f}, {1.6f, 1.0f, 0.5f}}, {{0, 1.6f, -0.98f}, {1.2f, 1.4f, 0.12f}}},
     kSeatedEye,
     kSeatedLook},
    {CustomizeType::SkinTone,
     "SkinTone",
     "models/props/stations/SkinTone",
     UIType::SkinColorPanel,
     false,
     {{{0, 1.3f, -0.6f}, {1.5f, 2.6f, 0.12f}}, {{0.72f, 1.3f, -0.25f}, {0.16f, 2.6f, 0.72f}},
      {{-0.72f, 1.3f, -0.25f}, {0.16f, 2.6f, 0.72f}}},
     kStandingEye,
     kStandingLook},
    {CustomizeType::Body,
     "Body",
     "models/props/stations/BodyMachine",
     UIType::CustomBodyPanel,
     false,
     {{{0, 1.4f, -0.56f}, {1.3f, 2.8f, 0.14f}}, {{0.6f, 1.4f, -0.28f}, {0.12f, 2.8f, 0.56f}},
      {{-0.6f, 1.4f, -0.28f}, {0.12f, 2.8f, 0.56f}}},
     kStandingEye,
     kStandingLook},
};

}  // namespace

const StationKind& KindOf(CustomizeType type) {
  for (const StationKind& k : kKinds)
    if (k.type == type) return k;
  throw std::logic_error("no such station kind");
}

}  // namespace scenes
