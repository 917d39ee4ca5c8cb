// The player's first frame, its walk in the fixed steps, and the name tag.
#include "salon/player/player.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "character/character_so.h"
#include "character/item_event_rs.h"
#include "character/user_data_service.h"
#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "salon/player/joystick.h"

namespace {
// Compared with a squared length, so it stands for a direction shorter than 0.00001.
constexpr float kStill = 1e-10f;
constexpr int kLobbyEmotion = 4;
constexpr const char* kLobbyHairId = "30";
constexpr const char* kPlayerName = "You";
}  // namespace

engine::Routine Player::OnFirstFrame() {
  // The base class's first frame has to finish before the name, the camera and the lobby look are
  // set on top of it.
  co_await Character::OnFirstFrame();
  ShowPlayerInfor(true);
  charName = kPlayerName;
  if (auto* camera = engine::Engine::Get().GetWorld().FindFirst<engine::Camera>()) cCam = *camera;
  LobbyEmoAndHair();
}

engine::Camera* Player::MainCamera() const { return cCam.TryGet(); }

engine::RigidBody* Player::Body() const { return Owner().GetComponent<engine::RigidBody>(); }

// Scans from the last entry back and takes the first key not above the star count, which relies on
// the keys being listed in ascending order. With keys 0, 10 and 50 and 25 stars, 50 is passed over
// and 10 gives the title.
std::string Player::RankTitle() const {
  const CharacterSO* data = characterData.TryGet();
  if (!data || data->rankTitle.dicts.empty()) return {};
  const int stars = UserDataService::GetStar();
  const auto& entries = data->rankTitle.dicts;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    if (*it && (*it)->Key <= stars) return (*it)->Value.title;
  // Reached when the stars are below every key: the lowest entry's title stands in.
  return entries.front() ? entries.front()->Value.title : std::string();
}

void Player::ShowPlayerInfor(bool show) {
  charName = kPlayerName;
  if (engine::Text* name = nameTxt.TryGet()) {
    name->SetText(kPlayerName);
    name->Owner().SetActive(show);
  }
  if (engine::Text* title = titleTxt.TryGet()) {
    title->SetText(RankTitle());
    title->Owner().SetActive(show);
  }
}

void Player::LobbyEmoAndHair() {
  const std::string hairKind(ItemTypeName(ItemType::Hair));
  // The added 0 pads the emotion number to the two-character id that item names end in, here 04.
  EquipEmotion(fmt::format("{}0{}", ItemTypeName(ItemType::Emotion), kLobbyEmotion), nullptr);
  EquipItem(ItemType::Hair, hairKind + kLobbyHairId, ItemEventRS::ItemGetScore(ItemType::Hair, kLobbyHairId), nullptr,
            false, glm::vec4(0), 0);
}

void Player::CanMove(bool value) {
  canMove = value;
  // Speed is cleared on freezing as well as on freeing, since OnFixedStep returns early while
  // frozen and would not stop the body. isMove is kept, so the first step after freeing with the
  // stick at rest still switches to idle.
  if (engine::RigidBody* body = Body()) body->SetVelocity(glm::vec3(0));
  const Joystick* stick = joystick.TryGet();
  // A stick already pushed starts the walk animation at once; setting isMove keeps the next step
  // from starting it again.
  if (value && stick && glm::length(stick->direction()) > 0) {
    MoveAnim();
    isMove = true;
  }
}

glm::vec3 Player::WalkDirection() const {
  const Joystick* stick = joystick.TryGet();
  if (!stick) return glm::vec3(0);
  const glm::vec3 local(stick->direction().x, 0, stick->direction().y);
  const engine::SceneObject* view = rotationView.TryGet();
  const glm::vec3 w = view ? view->GetTransform().TransformDirection(local) : local;
  // The height is dropped so that a tilted view cannot steer her up or down. The vector is not
  // brought back to unit length, so such a tilt also shortens it.
  return {w.x, 0, w.z};
}

void Player::OnFixedStep() {
  if (!canMove) return;
  engine::RigidBody* body = Body();
  const glm::vec3 f = WalkDirection();
  if (glm::dot(f, f) < kStill) {
    if (isMove) {
      IdleAnim();
      isMove = false;
      if (body) body->SetVelocity(glm::vec3(0));
    }
    return;
  }
  // The yaw is measured from +z toward +x: (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90.
  const glm::quat turn = engine::QuatFromEuler({0, glm::degrees(std::atan2(f.x, f.z)), 0});
  if (!isMove) {
    MoveAnim();
    isMove = true;
  }
  if (!body) return;
  body->MoveRotation(turn);
  const float step = static_cast<float>(engine::Clock::kFixedStep);
  // The vertical speed is carried over from the body, so walking does not cancel a fall.
  body->SetVelocity({f.x * moveSpeed * step, body->Velocity().y, f.z * moveSpeed * step});
}
