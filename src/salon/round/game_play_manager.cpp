// Listening, the round's events, and the small helpers all phases share.
#include "salon/round/game_play_manager.h"

#include "character/user_data_service.h"
#include "engine/animation/tweens.h"
#include "engine/events/event_bus.h"
#include "engine/physics/rigid_body.h"
#include "salon/bots/bot.h"
#include "salon/player/player_cameras.h"
#include "salon/player/player.h"
#include "salon/stations/customize_item.h"
#include "salon/ui/ui_manager.h"

namespace {
constexpr float kConvertGoldDelay = 0.75f;
}  // namespace

// Each type listened to here has its Unlisten in OnDestroyed; the two lists must stay in step, or
// the bus would keep a listener that is gone.
void GamePlayManager::OnCreated() {
  engine::Bus::Listen<ItemEvent>(this);
  engine::Bus::Listen<GamePlayEvent>(this);
  engine::Bus::Listen<BodyUIEvent>(this);
}

void GamePlayManager::OnDestroyed() {
  engine::Bus::Unlisten<ItemEvent>(this);
  engine::Bus::Unlisten<GamePlayEvent>(this);
  engine::Bus::Unlisten<BodyUIEvent>(this);
}

CustomizeItem* GamePlayManager::CurrentCustomizeItem() const { return currentCustomizeItem.TryGet(); }

// Null clears the current station.
void GamePlayManager::SetCurrentCustomizeItem(CustomizeItem* item) {
  currentCustomizeItem = item ? engine::Ref<CustomizeItem>(*item) : engine::Ref<CustomizeItem>();
}

int GamePlayManager::ConvertScoreToIndex(int score) { return score == 5 ? 2 : score == 3 ? 1 : 0; }

// Null means either an index outside 0 to Count() - 1 or a slot whose character is not there, so
// callers need a single check.
Character* GamePlayManager::At(int i) const {
  if (i < 0 || i >= Count()) return nullptr;
  return characters[static_cast<std::size_t>(i)].TryGet();
}

// The rigid body, where there is one, is moved to the same point as the character, so physics and
// scene agree on where she stands.
void GamePlayManager::Place(Character& c, const glm::vec3& at) {
  c.Tele(at);
  if (auto* body = c.Owner().GetComponent<engine::RigidBody>()) body->Teleport(at);
}

bool GamePlayManager::Active(const Character& c) const { return c.Owner().ActiveSelf(); }

// Runs in real time and records the handle, which is how KillRoundCalls can stop an action that
// belongs to the round. Handles of finished calls stay in the list until then.
engine::TweenHandle GamePlayManager::Later(float seconds, std::function<void()> action) {
  engine::TweenHandle h = engine::DelayedCall(*this, seconds, std::move(action)).SetRealTime();
  roundCalls_.push_back(h);
  return h;
}

// Does nothing unless the rig, the camera and the point are all present.
void GamePlayManager::HoldNoDampingAt(const engine::Ref<engine::SceneObject>& point) {
  PlayerCameras* rig = playerCameras.TryGet();
  VirtualCamera* c = camNoDamping.TryGet();
  engine::SceneObject* at = point.TryGet();
  if (rig && c && at) rig->HoldAt(*c, *at);
}

void GamePlayManager::KillRoundCalls() {
  for (const engine::TweenHandle& h : roundCalls_) h.Kill();
  roundCalls_.clear();
  // The result timer is not one of the recorded tweens, so it is cancelled separately.
  CancelInvoke(resultTimer_);
}

// The screen manager may be absent: the panel and counter cases then do nothing, while ShowTime
// still runs. Types without a case are ignored.
void GamePlayManager::OnBusEvent(const GamePlayEvent& e) {
  UIManager* ui = uiManager.TryGet();
  switch (e.EventType) {
    case GamePlayEventType::ShowTime:
      ShowTime();
      break;
    case GamePlayEventType::UpdateResourceUI:
      if (ui) ui->UpdateResourceUI(kCounterSeconds);
      break;
    case GamePlayEventType::ShowStylistPopup:
      if (ui && !HideStylistButton()) ui->ShowUI(UIType::Stylist, kPanelSeconds);
      break;
    case GamePlayEventType::WatchAdsGetGold:
      if (ui) ui->ShowUI(UIType::GetGold, kPanelSeconds);
      break;
    case GamePlayEventType::ConvertItemToGold:
      if (ui && ui->effectSystem) {
        ui->effectSystem->ClaimGoldAnim();
        // Made directly rather than through Later, so KillRoundCalls does not stop it. The screen
        // manager and effect layer are looked up again after the delay because they may have gone,
        // and the gold total is the one held at that moment.
        engine::DelayedCall(*this, kConvertGoldDelay, [this] {
          if (UIManager* u = uiManager.TryGet(); u && u->effectSystem)
            u->effectSystem->GoldTextAnim(UserDataService::GetGold(), kCounterSeconds);
        }).SetRealTime();
      }
      break;
    default:
      break;
  }
}

// Forwards two body events to the player; other types, or events arriving without a player, are
// dropped.
void GamePlayManager::OnBusEvent(const BodyUIEvent& e) {
  Player* p = player.TryGet();
  if (!p) return;
  if (e.EventType == BodyUIEventType::UnConfirmCustomBody) p->OnUnConfirmCustomBody();
  else if (e.EventType == BodyUIEventType::EquipPresent) p->OnEquipPresent(e.modifyPathInfo, true, true);
}
