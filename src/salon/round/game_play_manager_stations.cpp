// The service stations: sitting down at one and getting up again.
#include "character/shadow.h"
#include "character/sitdown.h"
#include "engine/animation/tweens.h"
#include "salon/camera/rotate_view.h"
#include "salon/player/player.h"
#include "salon/round/game_play_manager.h"
#include "salon/stations/customize_item.h"
#include "salon/ui/ui_manager.h"

namespace {
// The rise to head height is set to begin at 0.75 s, after the 0.25 s camera move, so that the two
// tweens do not both drive the camera's position.
constexpr float kCameraMoveSeconds = 0.25f, kHeadRiseDelay = 0.75f, kHeadRiseSeconds = 0.5f;
}  // namespace

// Seats or stands the player at the current station and hands the camera over to it. Without a
// station or a player nothing changes and useService keeps its value; otherwise EndService is the
// counterpart that restores controls, camera and panels.
void GamePlayManager::UseService() {
  CustomizeItem* station = currentCustomizeItem.TryGet();
  Player* p = player.TryGet();
  if (!station || !p) return;
  UIManager* ui = uiManager.TryGet();
  p->ShowPlayerInfor(false);
  p->CanMove(false);
  if (ui) {
    ui->ShowUI(station->uiType, kPanelSeconds);
    ui->HideUI(station->toggleUiType, kPanelSeconds);
  }
  if (RotateView* view = rotateView.TryGet()) view->SetEnabled(false);
  VirtualCamera* follow = cam.TryGet();
  engine::SceneObject* camPos = station->camPos.TryGet();
  // The follow and look-at targets are cleared because the tweens below move the camera object
  // directly, and a target would compete with them. EndService calls CamFollowPlayer to undo this.
  if (follow) {
    follow->follow = {};
    follow->lookAt = {};
  }
  if (Shadow* s = shadow.TryGet()) s->DisableBodyCollider();
  const CustomizeType type = station->customizeType;
  if (follow && camPos) {
    engine::SceneObject& camObject = follow->Owner();
    // For these two types the camera jumps to its place at once, so the position tween below has
    // no distance left to cover and just the turn is seen.
    if (type == CustomizeType::HairSalon || type == CustomizeType::MakeUp) {
      camObject.GetTransform().SetPosition(camPos->GetTransform().Position());
      Later(kHeadRiseDelay, [this] {
        VirtualCamera* c = cam.TryGet();
        Player* pl = player.TryGet();
        engine::SceneObject* head = pl ? pl->headPos() : nullptr;
        if (!c || !head) return;
        glm::vec3 to = c->Owner().GetTransform().Position();
        // Height alone changes: from (1, 2, 3) with the head at 1.6, the camera goes to (1, 1.6,
        // 3).
        to.y = head->GetTransform().Position().y;
        engine::Move(c->Owner(), to, kHeadRiseSeconds).SetRealTime();
      });
    }
    engine::Move(camObject, camPos->GetTransform().Position(), kCameraMoveSeconds).SetRealTime();
    engine::Turn(camObject, camPos->GetTransform().Rotation(), kCameraMoveSeconds).SetRealTime();
  }
  if (type == CustomizeType::Body) BodyUIEvent::OnResetHasChanged();
  // The player's height is read before seating. Both the exit marker and the seat position take it
  // over, so a marker at height 0.4 is lowered to 0 for a player standing at 0.
  const glm::vec3 at = p->Owner().GetTransform().Position();
  if (engine::SceneObject* end = station->endPos.TryGet()) {
    glm::vec3 e = end->GetTransform().Position();
    end->GetTransform().SetPosition({e.x, at.y, e.z});
  }
  if (engine::SceneObject* seat = station->charPos.TryGet()) {
    const glm::vec3 c = seat->GetTransform().Position();
    Place(*p, {c.x, at.y, c.z});
    p->Rotation(seat->GetTransform().EulerAngles());
  }
  useService = true;
  if (ui) ui->HideUI(UIType::InputHandlePanel, 0);
  station->UseService(UserType::Player);
  if (type == CustomizeType::HairSalon || type == CustomizeType::MakeUp) p->SitAnim();
  else p->IdleAnim();
}

// Does nothing unless a service is running, so ShowTime and other callers cannot end the same one
// twice.
void GamePlayManager::EndService() {
  CustomizeItem* station = currentCustomizeItem.TryGet();
  Player* p = player.TryGet();
  if (!useService || !station || !p) return;
  if (UIManager* ui = uiManager.TryGet()) {
    ui->HideUI(station->_hideUIType(), kPanelSeconds);
    ui->ShowUI(station->toggleUiType, kPanelSeconds);
    ui->ShowUI(UIType::InputHandlePanel, 0);
  }
  CamFollowPlayer();
  engine::Transform& t = p->Owner().GetTransform();
  if (engine::SceneObject* end = station->endPos.TryGet()) {
    glm::vec3 e = end->GetTransform().Position();
    const glm::vec3 to = e - t.Position();
    // Turns the player towards the exit, with 0 degrees along +z: an offset of (1, 0, 0) gives 90.
    // The offset must be measured before Place makes it zero, and one too short to give a
    // direction leaves the rotation as it was.
    if (glm::length(glm::vec2(to.x, to.z)) > 1e-4f) p->Rotation({0, glm::degrees(std::atan2(to.x, to.z)), 0});
    // The body machine keeps the player's present height; the other stations use the marker's,
    // which UseService set to the height the player arrived with.
    if (station->customizeType == CustomizeType::Body) e.y = t.Position().y;
    Place(*p, e);
  }
  if (RotateView* view = rotateView.TryGet()) view->SetEnabled(true);
  if (Sitdown* s = sitDown.TryGet()) s->StandUp();
  if (Shadow* s = shadow.TryGet()) {
    s->EnableMesh();
    // The body collider went off with the service; the player walks on it again.
    s->EnableBodyCollider();
  }
  p->IdleAnim();
  p->CanMove(true);
  useService = false;
  // Both actions are empty: the player is already free to move and does not wait for a door.
  station->EndService({}, {});
  p->EquipItemEffect(ItemType::Scarf);
  p->ShowPlayerInfor(true);
  p->ModifyHeadPos();
}
