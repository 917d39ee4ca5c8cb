/*
 * Answers questions about the map from lists of references, resolving each one at the moment of
 * the call and passing over those that no longer resolve. The random picks gather the live
 * candidates first and then draw an index among them, while the lookups by item id and by station
 * type take the first match in list order. The pick-up draw also marks the slot it gives out, so
 * that the next draw passes it over.
 */
#include "salon/map/map_navigator.h"

#include "engine/core/random.h"
#include "engine/events/event_bus.h"
#include "engine/navigation/nav_surface.h"
#include "salon/booths/booth.h"
#include "salon/booths/clothing_display_item.h"
#include "salon/map/random_pos.h"
#include "salon/stations/customize_item.h"

namespace {

constexpr std::size_t kPlayerStartEntry = 5;
constexpr float kSpotScatter = 3;      // a pick-up lands up to this far from its slot, in x and z
constexpr float kMeshReach = 5;        // how far a drawn point may be pulled onto the walkable mesh

// The offset fills a square, not a circle: at the corner (3, 0, 3) the point is about 4.2 from its
// slot. The height stays the slot's.
glm::vec3 Scatter(glm::vec3 at) {
  engine::Random& random = engine::Random::Shared();
  const float rx = random.Range(-kSpotScatter, kSpotScatter);
  const float rz = random.Range(-kSpotScatter, kSpotScatter);
  return at + glm::vec3(rx, 0, rz);
}

// With no mesh, or no walkable point in reach, the point comes back unchanged, so the result may
// lie off the mesh.
glm::vec3 OntoMesh(glm::vec3 point) {
  if (const engine::NavMesh* mesh = engine::CurrentNavMesh())
    if (auto onMesh = mesh->NearestPoint(point, kMeshReach)) return *onMesh;
  return point;
}

}  // namespace

void MapNavigator::OnCreated() { engine::Bus::Listen<ItemEvent>(this); }

void MapNavigator::OnDestroyed() {
  engine::Bus::Unlisten<ItemEvent>(this);
  Singleton<MapNavigator>::OnDestroyed();
}

glm::vec3 MapNavigator::RandomPosRandomOffest(engine::SceneObject& obj, RandomPos*& pos) {
  // Built while the list is empty, so spots added to randomPos after a successful build are not
  // picked up.
  if (randomPosList.empty())
    for (std::size_t i = 0; i < randomPos.size(); ++i) {
      // The index counts places in randomPos, so reordering that list changes which spot is kept
      // for the player.
      if (i == kPlayerStartEntry) continue;
      if (engine::SceneObject* spot = randomPos[i].TryGet())
        if (RandomPos* slot = spot->GetComponent<RandomPos>()) randomPosList.emplace_back(slot);
    }
  std::vector<RandomPos*> free, all;
  for (const auto& ref : randomPosList)
    if (RandomPos* slot = ref.TryGet()) {
      all.push_back(slot);
      if (!slot->HasObj()) free.push_back(slot);
    }
  engine::Random& random = engine::Random::Shared();
  // Cleared first: a null pos tells the caller that no slot was recorded and there is none to
  // free.
  pos = nullptr;
  if (!free.empty()) {
    pos = free[std::size_t(random.Range(0, int(free.size())))];
    pos->SetObj(obj);
    return OntoMesh(Scatter(pos->GetTransform().Position()));
  }
  // Every slot is taken: a point near any slot, or anywhere walkable, but no slot is handed out.
  if (!all.empty()) return OntoMesh(Scatter(all[std::size_t(random.Range(0, int(all.size())))]->GetTransform().Position()));
  if (const engine::NavMesh* mesh = engine::CurrentNavMesh())
    if (auto point = mesh->RandomPoint()) return *point;
  return obj.GetTransform().Position();
}

ClothingDisplayItem* MapNavigator::TargetClothingDisplayItem(ItemType type) {
  std::vector<ClothingDisplayItem*> present;
  for (const auto& ref : clothingDisplayItem.GetValueByKey(type))
    if (ClothingDisplayItem* item = ref.TryGet()) present.push_back(item);
  if (present.empty()) return nullptr;
  return present[std::size_t(engine::Random::Shared().Range(0, int(present.size())))];
}

ClothingDisplayItem* MapNavigator::TargetClothingDisplayItem(ItemType type, const std::string& itemId) {
  for (const auto& ref : clothingDisplayItem.GetValueByKey(type))
    if (ClothingDisplayItem* item = ref.TryGet(); item && item->iId() == itemId) return item;
  return nullptr;
}

// Nothing is reserved here: until the station's userType changes, a second call returns the same
// station.
CustomizeItem* MapNavigator::TargetCustomize(CustomizeType type) {
  const auto found = customizeItem.find(type);
  if (found == customizeItem.end()) return nullptr;
  for (const auto& ref : found->second)
    if (CustomizeItem* station = ref.TryGet(); station && station->userType == UserType::None) return station;
  return nullptr;
}

void MapNavigator::MapReset() {
  for (const auto& entry : booth.dicts)
    if (entry)
      if (Booth* b = entry->Key.TryGet()) b->HideOutLine();
  // Goes through customizeItems because customizeItem lacks the player-only stations.
  for (const auto& ref : customizeItems)
    if (CustomizeItem* station = ref.TryGet()) station->EndService({}, {});
}
