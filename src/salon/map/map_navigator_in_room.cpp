/*
 * Checks for an instance before reading its flag, so callers need not.
 */
#include "salon/map/map_navigator.h"

bool MapNavigator::InRoom() {
  const MapNavigator* map = Instance();
  return map && map->inRoom;
}
