#pragma once
// Character: the scene component shared by the player's character and the rival bots. It carries
// one rig per gender (GenderReferences) of which one is active, dresses it with item models loaded
// by address key ("models/items/GENDER/KIND/NAME": Male for a male rig, Female for every other),
// keeps at most `maxItem` worn items a kind, removes the kinds a new item contradicts, hides the
// body under clothes, shows an emotion (a face material), colours the skin, and switches gender by
// moving everything worn onto the other rig. Poses, the catwalk and the outfit score are in
// character_show.cpp.
//
// Loads finish later, in completion order. The full-kind and already-worn tests are made when the
// request is made and made again when its load completes, and a load that a removal of the kind,
// an UnequipAll or a gender switch has overtaken is dropped (its instance is never made), so late
// loads can neither put on a fourth item of a kind, nor one item twice, nor a model for a rig that
// is gone. A superseded body mesh copy is released when the next one replaces it. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "character/item_types.h"
#include "character/rig/gender_references.h"
#include "engine/animation/tween_handle.h"
#include "engine/time/routine.h"
#include "engine/time/scheduler.h"
#include "foundation/containers/dictionary_lite.h"

class BaseItem;
class CamFollow;
class ModifyOffset;
class MaleCharacter;
class ModifyScore;
namespace engine {
class Text;
struct Model;
}  // namespace engine

struct ItemModel {
  std::string name;  // the item name given when it was put on
  engine::Ref<BaseItem> item;
};

class Character : public engine::Component {
 public:
  using Callback = std::function<void()>;

  bool isPlayer = false;
  DictionaryLite<ItemType, int> idleAnimTree;  // kinds that change the idle: their "fIdle"
  DictionaryLite<ItemType, std::vector<ItemModel>> itemExists;
  DictionaryLite<ItemType, std::vector<ItemType>> contradictionItems;
  int maxItem = 3;
  engine::Ref<engine::SceneObject> lookAt;
  DictionaryLite<ItemType, std::vector<engine::Ref<BaseItem>>> currentItemEquip;
  DictionaryLite<ItemType, int> itemEquipCount;
  std::shared_ptr<engine::Mesh> cloneFullBodyMesh;
  engine::Ref<engine::ParticleSystem> shitEffect;  // the dirt prank's effect on this character
  bool isShited = false;
  std::vector<engine::Ref<engine::Component>> _animColliders;  // switched off during the catwalk
  std::vector<std::string> _colliderNames;
  engine::Ref<engine::SceneObject> canvas;  // the name tag, turned to the camera
  engine::Ref<engine::Text> titleTxt, nameTxt;
  DictionaryLite<GenderType, engine::Ref<GenderReferences>> _genderReferences;
  engine::Ref<ModifyScore> _modifyScore;
  engine::Ref<ModifyOffset> _modifyOffset;
  engine::Ref<CamFollow> _camFollow;
  std::string charName;

  // --- rig and items (character.cpp, character_equip.cpp, character_body.cpp)
  engine::Routine OnFirstFrame() override;
  void EquipItem(ItemType itemType, const std::string& itemName, int itemScore, Callback callBack,
                 bool playerAct, glm::vec4 color, int colorIndex);
  void EquipItemByPath(const std::string& path, ItemType itemType, const std::string& itemName,
                       int itemScore, Callback callback, bool playerAct, glm::vec4 color, int colorIndex);
  bool canCreateUIItem(ItemType itemType, const std::string& itemName) const;
  BaseItem* GetItem(ItemType itemType, const std::string& itemName) const;
  BaseItem* FirstItem(ItemType itemType) const;
  void UnequipItem(ItemType itemType, const std::string& itemName);
  void UnequipContradictionItem(ItemType itemType);
  void UnequipAllType(ItemType itemType);
  void UnequipAll();
  void UneqipAllExcept(const std::vector<ItemType>& typeList);
  void EquipEmotion(const std::string& emoName, Callback callback);
  void SetSkinColor(glm::vec4 color);
  void SetShited(bool value) { isShited = value; }
  void SwitchGender(GenderType genderType);
  void ModifyHeadPos();
  void BodyMeshCheck();
  void HideTriangles();
  void Tele(const glm::vec3& newPos);
  void Rotation(const glm::vec3& newAngle);
  void HandleAnimColliders(bool value);

  bool _isPlayer() const { return isPlayer; }
  engine::SceneObject* headPos() const;
  engine::MeshRenderer* EmotionMesh() const;
  GenderType CurrentGender() const { return _currentGender; }
  GenderReferences* CurrentGenderReferences() const { return _currentGenderReferences.TryGet(); }
  ModifyScore* GetModifyScore() const;
  ModifyOffset* GetModifyOffset() const;
  engine::Animator* Anim() const;
  int emoScore() const { return emoScore_; }
  void ResetEmoScore() { emoScore_ = 0; }  // a new round
  int subScore = 0;  // the vote a bot received
  const glm::vec4& CurrentColor() const { return _currentColor; }

  // --- poses, walk, catwalk and score (character_show.cpp)
  void MoveAnim();
  void IdleAnim();
  void SitAnim();
  void WinAnim(float value);
  void RandomWalkAnim();
  void Pose(int idleClipIndex);
  void NextPose();
  void SetDistance();
  void MoveTo(glm::vec3 targetPos, float moveTime, Callback callback, bool scaleBody);
  void Catwalk(engine::SceneObject* startPoint, engine::SceneObject& endPoint, engine::SceneObject& outPoint,
               Callback shadowMove, Callback shadowStop, Callback noLookAt, Callback callback);
  void StopCatwalk(engine::SceneObject& outPoint);
  int GetScore();
  virtual void ResetAfterPlay();
  // The player's partner figure at the catwalk; none for a bot.
  virtual MaleCharacter* Partner() const { return nullptr; }
  void TestPose();
  float distance = 0;
  std::vector<int> iPose;
  int newPose = 0, oldPose = 0;

  void OnCreated() override;
  void OnDestroyed() override;
  void OnLateFrame() override;

 protected:
  // --- what a load completes into (character_equip.cpp)
  // A load on its way: what was asked, and whether a removal or a gender switch has overtaken it.
  struct Pending {
    int id = 0;
    ItemType itemType = ItemType::Glasses;
    std::string itemName;
    int itemScore = 0;
    Callback callback;
    bool playerAct = false;
    glm::vec4 color{0};
    int colorIndex = 0;
    bool cancelled = false;
  };
  void StartLoad(const std::string& key, ItemType itemType, const std::string& itemName, int itemScore,
                 Callback callback, bool playerAct, glm::vec4 color, int colorIndex);
  void OnItemLoaded(const Pending& request, const std::shared_ptr<const engine::Model>& model);
  static constexpr float kFarLevelFrom = 6;       // metres from the camera
  static constexpr float kFarLevelShare = 0.4f;   // of the triangles
  static constexpr float kFarLevelError = 0.01f;  // of the item's size
  // A held model of that name: put on again (true), or already worn (true, nothing done).
  bool UseHeld(ItemType itemType, const std::string& itemName, int itemScore, const Callback& callback,
               bool playerAct, glm::vec4 color, int colorIndex);
  // Marks the loads of the kind (of that name, when given) as overtaken.
  void CancelLoads(ItemType itemType, const std::string* itemName = nullptr);
  void BindCloth(BaseItem& item, GenderReferences& rig);
  void FinalItemProcessing(BaseItem& item, ItemType itemType, int itemScore, Callback callback,
                           bool playerAct, glm::vec4 color, int colorIndex);
  void DestroyHeld(ItemType itemType, std::size_t index, const std::string& announced);
  void RemoveEmotion(bool announce);
  void ReEquipAll();
  void ResetBodySliders();  // every body path of the current rig back to normal (0.5)
  void RandomPoseList();
  engine::Routine PoseRoutine();
  engine::Routine MoveRoutine(glm::vec3 targetPos, float moveTime, Callback callback, bool scaleBody);

  std::vector<ItemModel>* Held(ItemType t);
  std::vector<engine::Ref<BaseItem>>* Worn(ItemType t);
  const std::vector<engine::Ref<BaseItem>>* Worn(ItemType t) const;

  GenderType _currentGender = GenderType::None;
  engine::Ref<GenderReferences> _currentGenderReferences;
  glm::vec4 _currentColor{0};
  engine::Ref<engine::SceneObject> cam;
  int emoScore_ = 0;
  int _poseIndex = 0;
  std::vector<std::shared_ptr<Pending>> pending_;  // loads on their way, in request order
  int nextLoad_ = 0;
  engine::RoutineId iMove, iMoveTo;
  engine::TweenHandle tdelayCall, tLookAt;
};
