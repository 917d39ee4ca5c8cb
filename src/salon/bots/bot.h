#pragma once
// Bot: a rival contestant moved by a navigation agent. In the lobby it wanders; in the salon it
// follows the round's outfit plan (item kind -> count): it walks to display items and puts them on,
// visits the service stations, and wanders in between. At show time it completes its outfit at
// once. Every timed step is a real-time delayed call whose handle it keeps, and each first checks
// that the agent is still enabled. Main thread.

#include <map>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "body/modify/modify_path_types.h"
#include "character/character.h"
#include "character/shadow.h"
#include "character/sitdown.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "salon/stations/customize_item.h"

class CheckPos;
class MapNavigator;
namespace engine {
class NavAgent;
class MeshRenderer;
}  // namespace engine

enum class PickItem : int { FewItems = 0, ManyItems = 1 };
enum class PickBody : int { None = 0, RandomBody = 1, RightBody = 2 };

struct DraftItem {
  engine::Sprite itemIcon;
  ItemType itemtype = ItemType::Shirt;
  std::string itemId;
};

class Bot : public Character {
 public:
  DictionaryLite<ItemType, int> defaultClothing;  // this round's outfit plan
  int iskin = 3;
  bool bskin = false, bemotion = false;
  engine::Ref<engine::NavAgent> agent;
  engine::Ref<Shadow> _shadow;
  std::vector<engine::Ref<engine::MeshRenderer>> _clothes;  // lobby clothes, tinted
  bool _special = false, _silly1 = false, _silly2 = false;
  DictionaryLite<ItemType, std::string> _sillySet1, _sillySet2;
  PickItem _pickItem = PickItem::FewItems;
  PickBody _pickBody = PickBody::None;
  engine::Ref<CheckPos> _botCheckPos;
  bool canModifyPath = true;
  bool usePresetItem = false;
  std::vector<DraftItem> items;

  engine::Routine OnFirstFrame() override;

  // --- the round (bot.cpp)
  void ResetAfterPlay(bool reset);
  void ShowBotRandomInfor(bool show);
  void StartTheme(const DictionaryLite<ItemType, int>& plan);
  void StopRandomMove();
  void StartRandomMove();
  void ClearTween();
  void BotRandomInfor();
  void LobbyEmoAndHair();
  void LobbyClothesColor();
  void SetGender(std::vector<GenderType> genders) { _genders = std::move(genders); }
  void SetScaleValues(std::map<ModifyPathType, float> values) { _scaleValues = std::move(values); }
  Shadow* GetShadow() const { return _shadow.TryGet(); }
  Sitdown* GetSitdown() const { return _sitdown.TryGet(); }
  bool Ready() const;

  // --- stations, reshaping, levelling and show-time dressing (bot_stations.cpp, bot_body.cpp)
  void UseCustomizeItem(CustomizeType type);
  void EndService(std::function<void()> subAction);
  void EquipHair(int tries);
  void EquipEmotion(int tries);
  void SwitchSkinColor(int tries);
  void SwitchModifyPath(bool inSkin);
  void ResetModifyPath();
  void LobbyModifyPath(bool reset);
  void AdjustGroundOffset(bool inSkin, bool reset);
  void AutoEquipItem();
  void UsePresetItem();
  CustomizeItem* TargetCustomizeItem() const { return targetCustomizeItem.TryGet(); }

 private:
  void RandomPos();
  void MoveToCDI();
  engine::Routine ArrivalWait(std::function<void()> onArrival);
  engine::Routine ModifyAgentOffset(engine::Ref<engine::SceneObject> checkPos, bool offShadow);

  engine::Ref<engine::SceneObject> targetPoint;
  engine::Ref<MapNavigator> nav;
  std::vector<ItemType> customizeItem{ItemType::Hair, ItemType::Emotion};
  engine::RoutineId wait;
  bool _hasLobbyEmoAndHair = false;
  int _playTime = 0;
  std::vector<GenderType> _genders;
  std::map<ModifyPathType, float> _scaleValues;
  bool _hasSwitchModifyPath = false;
  engine::Ref<Sitdown> _sitdown;
  engine::Ref<CustomizeItem> targetCustomizeItem;
  engine::TweenHandle _useServiceTween, moveToCDITween, equipEmoTween, equipHairTween, switchColorTween,
      randomPosTween;
  engine::RoutineId _adjustGroundOffsetRoutine, _modifyAgentOffsetRoutine;
};
