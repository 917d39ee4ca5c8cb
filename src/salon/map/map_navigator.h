#pragma once
// MapNavigator: the salon map as the round and the bots see it: the display items by item kind,
// the service stations by type, the spawn points of the room and of the lobby, the podium and
// catwalk waiting spots, the free slots for pick-ups, and whether the player is in the room.
// A scene singleton found as the first active MapNavigator of the scene; it listens to ItemEvent
// (UnlockItem unlocks the display items of that item) from creation to destruction. Main thread.

#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "character/item_types.h"
#include "engine/scene/scene_object.h"
#include "events/item_event.h"
#include "foundation/containers/dictionary_lite.h"
#include "foundation/singletons/singleton.h"
#include "salon/stations/customize_type.h"

class Booth;
class ClothingDisplayItem;
class CustomizeItem;
class RandomPos;

class MapNavigator : public Singleton<MapNavigator> {
 public:
  DictionaryLite<engine::Ref<Booth>, bool> booth;  // only the keys are used
  DictionaryLite<ItemType, std::vector<engine::Ref<ClothingDisplayItem>>> clothingDisplayItem;
  // The room's spawn points; each carries a RandomPos pick-up slot. Entry 5 is the player's start
  // spot in the room and is never offered as a pick-up slot.
  std::vector<engine::Ref<engine::SceneObject>> randomPos;
  // The lobby's spawn points: entry 0 the player's, then one per contestant list position.
  std::vector<engine::Ref<engine::SceneObject>> randomPosInLobby;
  std::vector<engine::Ref<engine::SceneObject>> rankPos;  // podium spots by result row
  std::vector<engine::Ref<engine::SceneObject>> waitPos;  // catwalk waiting spots by list position
  bool inRoom = false;  // from the round start until the results
  // The stations the bots may use, by type; every station (the player-only ones too) is also in
  // customizeItems.
  std::map<CustomizeType, std::vector<engine::Ref<CustomizeItem>>> customizeItem;
  std::vector<engine::Ref<CustomizeItem>> customizeItems;

  // The player's question outside the instance (false with no map in the scene).
  static bool InRoom();

  const std::vector<engine::Ref<engine::SceneObject>>& WaitPos() const { return waitPos; }
  const std::vector<engine::Ref<engine::SceneObject>>& rpos() const { return inRoom ? randomPos : randomPosInLobby; }
  const std::vector<engine::Ref<engine::SceneObject>>& rankP() const { return rankPos; }

  // A free pick-up slot drawn uniformly (recorded as holding `obj`, returned in `pos`) and a point
  // near it on the navigation mesh. The caller frees the slot when its pick-up goes.
  glm::vec3 RandomPosRandomOffest(engine::SceneObject& obj, RandomPos*& pos);
  ClothingDisplayItem* TargetClothingDisplayItem(ItemType type);
  ClothingDisplayItem* TargetClothingDisplayItem(ItemType type, const std::string& itemId);
  // The first station of the type (of the bots' list) with no user; none when all are in use.
  CustomizeItem* TargetCustomize(CustomizeType type);
  // Round reset: every booth's outline off, every station's service ended.
  void MapReset();

  void OnCreated() override;  // registers the listener only (see above)
  void OnDestroyed() override;
  void OnBusEvent(const ItemEvent& e);

 private:
  std::vector<engine::Ref<RandomPos>> randomPosList;  // built on first use
};
