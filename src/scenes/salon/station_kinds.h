#pragma once
// The four kinds of station as the salon builds them: model, panel, the solid boxes that keep
// walkers out of the furniture, and the service camera. Places are in spot space: the contestant
// at the origin, facing +z (out of the station). Main thread.

#include <vector>

#include <glm/vec3.hpp>

#include "salon/stations/customize_type.h"
#include "salon/ui/ui_type.h"

namespace scenes {

struct StationSolid {
  glm::vec3 centre, size;
};

struct StationKind {
  CustomizeType type;
  const char* name;   // also the station object's name
  const char* model;  // content key
  UIType panel;       // the service's own panel (its Done button inside)
  bool seated;
  std::vector<StationSolid> solids;
  glm::vec3 eye, lookAt;  // the service camera
};

// Where a walker stands to be served: this far in front of the contestant's spot. The zone is a
// box round it reaching kZoneAhead further out (a walker heading for the station is in it while
// still a shoulder away), and the exit point is kExit in front of the spot, clear of the zone by
// more than a walker's width.
inline constexpr float kApproach = 0.85f;
inline constexpr glm::vec3 kZoneSize{1.4f, 2.0f, 1.1f};
inline constexpr float kZoneAhead = 0.1f;
inline constexpr float kExit = 2.2f;

const StationKind& KindOf(CustomizeType type);

}  // namespace scenes
