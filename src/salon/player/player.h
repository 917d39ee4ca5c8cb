#pragma once
// Player: the contestant the user steers with the on-screen stick (or the arrow keys and WASD on
// the desktop). Its body walks in the fixed steps; a ray from its head toward the camera makes the
// walls in between transparent and hides the mannequins in the way; its trigger zones start
// station services, outline booths and run the pick-up rings. The round freezes and frees its
// movement and asks it about the outfit. Main thread.

#include <map>
#include <string>
#include <vector>

#include "body/modify_path_info.h"
#include "character/character.h"
#include "engine/physics/collider.h"
#include "salon/player/male_character.h"

class Booth;
class CharacterSO;
class Joystick;
class Shadow;
class SwitchTransparentMaterial;
namespace engine {
class Camera;
class RigidBody;
}  // namespace engine

class Player : public Character, public engine::TriggerListener {
 public:
  engine::Ref<Joystick> joystick;
  // Velocity = stick direction x moveSpeed x the fixed step: 150 walks 3 units a second.
  float moveSpeed = 150;
  engine::Ref<engine::SceneObject> rotationView;  // the frame the stick's axes are read in
  engine::Ref<MaleCharacter> male;
  std::uint32_t defaultLayer = 0;  // what the camera ray tests
  bool canSwicthPose = false;  // the pose button waits for it; lit while she poses on the runway
  engine::Ref<CharacterSO> characterData;  // the rank titles

  engine::Routine OnFirstFrame() override;
  void OnFixedStep() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  MaleCharacter* Partner() const override { return male.TryGet(); }
  MaleCharacter* Male() const { return male.TryGet(); }
  bool IsMove() const { return isMove; }
  const ModifyPathInfo& CurrentModifyInfo() const { return _currentModifyInfo; }
  int _newPose() const { return newPose; }

  void ShowPlayerInfor(bool show);
  void LobbyEmoAndHair();
  void CanMove(bool value);
  bool CanMoveNow() const { return canMove; }
  void ModifyFX(int pathID);
  void FinalCustomBodyFX();
  void EquipItemEffect(ItemType type);
  bool AllItemPerfect() const;
  ItemType GetMainItemType() const;
  int CountItemEquip() const;
  void OnEquipPresent(const ModifyPathInfo& info, bool newInfo, bool confirm);
  void OnUnConfirmCustomBody() { OnEquipPresent(_currentModifyInfo, false, false); }

 private:
  bool isMove = false;
  bool canMove = true;
  ModifyPathInfo _currentModifyInfo;
  engine::Ref<engine::Camera> cCam;
  engine::Ref<Shadow> _shadow;
  std::vector<engine::Ref<SwitchTransparentMaterial>> walls;
  std::vector<engine::Ref<engine::SceneObject>> isNotSTM;
  engine::Ref<engine::SceneObject> currentWall;
  std::vector<engine::Ref<Booth>> booths;
  std::map<const engine::SceneObject*, engine::Ref<Booth>> boothDict;
  int boothTriggerCount = 0;

  engine::RigidBody* Body() const;
  glm::vec3 WalkDirection() const;
  std::string RankTitle() const;
  bool Wears(ItemType type) const;
  void CameraRay();
  void PoseWindow();
  SwitchTransparentMaterial* WallOf(const engine::SceneObject& g) const;
  Booth* BoothOf(engine::SceneObject& g);

  std::vector<engine::Ref<engine::SceneObject>> wallObjects_;  // the hit object of each entry of walls
  bool wallShown_ = false;  // some wall is see-through now

 public:
  int BoothTriggerCount() const { return boothTriggerCount; }
  engine::Camera* MainCamera() const;
};
