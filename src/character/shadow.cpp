/*
 * Places the shadow by world height, either at once or through a tween, and switches the shadow's
 * mesh and the body collider on and off. Both tweened and immediate changes end in SetShadowPosY,
 * which leaves x and z alone. The rest position is the exception: it is a full local position,
 * recorded at the first frame.
 */
#include "character/shadow.h"

#include "character/character.h"
#include "engine/animation/tween_values.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "salon/map/map_navigator.h"

engine::Routine Shadow::OnFirstFrame() {
  _defaultPos = Owner().GetTransform().LocalPosition();
  if (auto* mesh = Owner().GetComponent<engine::MeshRenderer>()) _mesh = *mesh;
  co_return;
}

// Only a parent that is the player is remembered; until one is found, each call looks at the
// parent again. Any other character yields null, so its shadow goes to the rest position.
Character* Shadow::PlayerOnParent() {
  if (Character* c = _player.TryGet()) return c;
  engine::SceneObject* parent = Owner().Parent();
  Character* c = parent ? parent->GetComponent<Character>() : nullptr;
  if (c && c->isPlayer) _player = *c;
  return c && c->isPlayer ? c : nullptr;
}

void Shadow::ChangeShadowPos(bool /*confirm*/) {
  Character* player = PlayerOnParent();
  GenderReferences* rig = player ? player->CurrentGenderReferences() : nullptr;
  engine::SceneObject* check = rig ? rig->CheckPos() : nullptr;
  if (MapNavigator::InRoom() && check) {
    SetShadowPosY(check->GetTransform().Position().y);
    return;
  }
  // Reached outside the room, and also inside it when the player, the rig or its check point is
  // missing.
  Owner().GetTransform().SetLocalPosition(_defaultPos);
}

// Zero seconds makes TweenHeight jump, which still stops a running tween first.
void Shadow::ChangeShadowPosRapid() {
  if (engine::SceneObject* at = _shadowPos.TryGet()) TweenHeight(at->GetTransform().Position().y, 0);
}

void Shadow::ChangeShadowPos(engine::SceneObject& pos) {
  TweenHeight(pos.GetTransform().Position().y, 1);
}

// The target height is a number read at the call, so a target object that moves during the tween
// is not followed.
void Shadow::TweenHeight(float y, float seconds) {
  // Killed before either branch; otherwise an older tween would go on writing its own heights over
  // the new one.
  tY.Kill();
  if (seconds <= 0) {
    SetShadowPosY(y);
    return;
  }
  tY = engine::To(
      *this, [this] { return Owner().GetTransform().Position().y; }, [this](float v) { SetShadowPosY(v); }, y,
      seconds);
}

void Shadow::SetShadowPosY(float y) {
  glm::vec3 p = Owner().GetTransform().Position();
  p.y = y;
  Owner().GetTransform().SetPosition(p);
}

void Shadow::EnableBodyCollider() {
  if (engine::Component* c = _collider.TryGet()) c->SetEnabled(true);
}
void Shadow::DisableBodyCollider() {
  if (engine::Component* c = _collider.TryGet()) c->SetEnabled(false);
}
void Shadow::EnableMesh() {
  // Looks the renderer up here as well, so enabling works before the first frame has stored it.
  if (!_mesh.TryGet())
    if (auto* mesh = Owner().GetComponent<engine::MeshRenderer>()) _mesh = *mesh;
  if (engine::MeshRenderer* m = _mesh.TryGet()) m->SetEnabled(true);
}
void Shadow::DisableMesh() {
  if (engine::MeshRenderer* m = _mesh.TryGet()) m->SetEnabled(false);
}
