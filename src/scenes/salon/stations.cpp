#include "scenes/salon/stations.h"

#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_simplify.h"
#include "engine/render/model.h"
#include "salon/map/map_navigator.h"
#include "salon/stations/customize_item.h"
#include "salon/stations/operating_room.h"
#include "scenes/places/places.h"
#include "scenes/salon/room_nav.h"
#include "scenes/salon/station_kinds.h"
#include "scenes/salon/station_machine.h"

namespace scenes {
namespace {

std::shared_ptr<engine::Model> ReadModel(const std::string& key) {
  const auto root = engine::Engine::Get().Assets().Root();
  const auto path = root / (key + ".glb");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return engine::LoadGltf(bytes.str(), path.string(), root);
}

engine::SceneObject& Point(const char* name, engine::SceneObject& parent, glm::vec3 at) {
  engine::SceneObject& p = engine::CreateObject(name, &parent);
  p.GetTransform().SetLocalPosition(at);
  return p;
}

// The lamps and the mirror's bulbs shine in any light. A model's materials are its own, shared by
// the stations built from it.
void LightUp(engine::Model& model) {
  for (const auto& m : model.materials) {
    const std::string& name = m->name;
    for (const char* glow : {"_Bulbs", "_Lamp"})
      if (name.size() > std::strlen(glow) && name.ends_with(glow)) m->unlit = true;
  }
}

// The model's own objects carry its name; they give it up so that the station's name finds the
// station alone.
void Rename(engine::SceneObject& o, const std::string& from, const std::string& to) {
  if (o.Name() == from) o.SetName(to);
  for (engine::SceneObject* child : o.Children()) Rename(*child, from, to);
}

// Everything below is placed in the station's own space, whose origin is the approach point.
glm::vec3 FromSpot(glm::vec3 p) { return p - glm::vec3(0, 0, kApproach); }

// The solid boxes keep walkers out of the furniture; their outline on the floor keeps the paths
// round it (the seat too: a contestant is put there, not walked there).
void AddSolids(engine::SceneObject& world, engine::SceneObject& station, const StationKind& kind, float yaw) {
  glm::vec2 lo(1e9f), hi(-1e9f);
  int n = 0;
  for (const StationSolid& s : kind.solids) {
    engine::SceneObject& o = Point("solid", station, FromSpot(s.centre));
    o.SetName("solid" + std::to_string(n++));
    o.AddComponent<engine::BoxCollider>().size = s.size;
    const glm::vec3 c = FromSpot(s.centre);
    lo = glm::min(lo, glm::vec2(c.x, c.z) - glm::vec2(s.size.x, s.size.z) / 2.f);
    hi = glm::max(hi, glm::vec2(c.x, c.z) + glm::vec2(s.size.x, s.size.z) / 2.f);
  }
  if (n == 0) return;
  const glm::vec2 mid = (lo + hi) / 2.f;
  AddNavBlock(world, station.GetTransform().TransformPoint({mid.x, 0, mid.y}), hi - lo, yaw);
}

constexpr float kCoarseFrom = 7;      // metres from the camera
constexpr float kCoarseShare = 0.35f;  // of the triangles
constexpr float kCoarseError = 0.02f;

CustomizeItem& BuildStation(engine::SceneObject& room, const StationSpot& spot, const StationKind& kind,
                            const engine::Model& model) {
  std::string name = kind.name;
  if (spot.forBots) name += "_2";
  engine::SceneObject& station = engine::CreateObject(name, &room);
  engine::Transform& t = station.GetTransform();
  const glm::quat facing = engine::QuatFromEuler({0, spot.facing, 0});
  t.SetLocalRotation(facing);
  t.SetLocalPosition(glm::vec3(spot.at.x, 0, spot.at.y) + facing * glm::vec3(0, 0, kApproach));
  station.SetTag("CustomizeItem");

  // Seen mostly from across the salon: a coarse level for there, once per model.
  engine::AddSimplifiedLods(model, kCoarseFrom, kCoarseShare, kCoarseError);
  engine::SceneObject& furniture = engine::InstantiateModel(model, &station);
  furniture.SetName("furniture");
  Rename(furniture, kind.name, "shape");
  furniture.GetTransform().SetLocalPosition(FromSpot({0, 0, 0}));
  // A model's front is its recipe's +z, which the loader's mirror turns to -z: face it out again.
  furniture.GetTransform().SetLocalEulerAngles({0, 180, 0});
  AddSolids(room.Parent() ? *room.Parent() : room, station, kind, spot.facing);

  auto& zone = station.AddComponent<engine::BoxCollider>();
  zone.isTrigger = true;
  zone.size = kZoneSize;
  zone.center = {0, kZoneSize.y / 2, kZoneAhead};

  auto& item = station.AddComponent<CustomizeItem>();
  item.customizeType = kind.type;
  item.uiType = {kind.panel};
  // Only what every room screen set shows may come back at the end: the rest follow their own
  // rules (the stylist's, the second round's), which a blind re-show would break.
  item.toggleUiType = {UIType::WearingBtn};
  item.charPos = &Point("charPos", station, FromSpot({0, 0, 0}));
  engine::SceneObject& cam = Point("camPos", station, FromSpot(kind.eye));
  cam.GetTransform().LookAt(station.GetTransform().TransformPoint(FromSpot(kind.lookAt)));
  item.camPos = &cam;
  engine::SceneObject& end = Point("endPos", station, FromSpot({0, 0, kExit}));
  item.endPos = &end;
  if (kind.type == CustomizeType::Body) item.anim = &RigBodyMachine(furniture);
  return item;
}

}  // namespace

const char* StationModelKey(CustomizeType type) { return KindOf(type).model; }

void BuildStations(engine::SceneObject& room, MapNavigator& map) {
  std::map<CustomizeType, std::shared_ptr<engine::Model>> models;
  for (const StationSpot& spot : kStationSpots) {
    const auto type = static_cast<CustomizeType>(spot.type);
    const StationKind& kind = KindOf(type);
    auto& model = models[type];
    if (!model) {
      model = ReadModel(kind.model);
      LightUp(*model);
    }
    CustomizeItem& item = BuildStation(room, spot, kind, *model);
    map.customizeItems.push_back(&item);
    if (spot.forBots) map.customizeItem[type].push_back(&item);
  }
}

}  // namespace scenes
