#pragma once
// The salon's eight service stations, stood on the plan's station spots (places.h): the hair
// salons, make-up tables, skin-tone booths and body machines, each a CustomizeItem with its trigger
// zone, its camera, seat and exit points, its solid parts and the screens its service opens.
//
// Each station object is named after its kind ("HairSalon"; the bots' twin "HairSalon_2"), tagged
// "CustomizeItem", and stands on the spot where a contestant walks up to it, a step in front of
// the seat; its zone covers that step. Points (children, world placement as the round reads them):
//   charPos  where the contestant sits or stands, facing out of the station
//   camPos   the service camera: with the room camera's lens the contestant fills the upper half
//            of a portrait screen under the clock (seated ones: at the seated head's height)
//   endPos   a step out in front of the zone, so that leaving does not walk back into it
// The body machines start with the door open. All eight go into map.customizeItems; those the
// plan marks for bots also into map.customizeItem[type].
//
// Throws std::runtime_error naming the file when a station model cannot be read. Main thread.

#include "engine/scene/scene_object.h"
#include "salon/stations/customize_type.h"

class MapNavigator;

namespace scenes {

// The lens camPos is framed for: the room camera's, which it keeps through a service.
inline constexpr float kServiceFieldOfView = 90;

// The station model's content key ("models/props/stations/HairSalon").
const char* StationModelKey(CustomizeType type);

void BuildStations(engine::SceneObject& room, MapNavigator& map);

}  // namespace scenes
