#pragma once
// Shadow: the blob shadow under a character, and the character's body collider. In the salon room
// the shadow keeps to the height of the player's check point; elsewhere it rests where it was at
// its first frame. Height changes tween (1 s) or jump; a new one kills the running one.

#include "engine/animation/tween_handle.h"
#include "engine/scene/component.h"

class Character;
namespace engine {
class MeshRenderer;
class SceneObject;
}  // namespace engine

class Shadow : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> _shadowPos;
  engine::Ref<engine::Component> _collider;  // the character's body collider

  engine::SceneObject* ShadowPos() const { return _shadowPos.TryGet(); }
  void ChangeShadowPos(bool confirm);
  void ChangeShadowPosRapid();
  void ChangeShadowPos(engine::SceneObject& pos);
  void SetShadowPosY(float y);
  void EnableBodyCollider();
  void DisableBodyCollider();
  void EnableMesh();
  void DisableMesh();

  engine::Routine OnFirstFrame() override;

 private:
  void TweenHeight(float y, float seconds);
  Character* PlayerOnParent();

  engine::TweenHandle tY;
  glm::vec3 _defaultPos{0};
  engine::Ref<engine::MeshRenderer> _mesh;
  engine::Ref<Character> _player;
};
