// After the last walk: the reveal, the sorted result table on the podium, the claim and the
// reset to the lobby.
#include <cmath>

#include "ads/my_simple_ad_controller.h"
#include "character/audio_manager.h"
#include "character/shadow.h"
#include "character/sitdown.h"
#include "character/user_data_service.h"
#include "engine/animation/tweens.h"
#include "engine/physics/rigid_body.h"
#include "events/bot_modify_event.h"
#include "events/my_ga_event.h"
#include "salon/bots/bot.h"
#include "salon/camera/camera_zoom_event.h"
#include "salon/camera/demonstration_camera_system.h"
#include "salon/map/map_navigator.h"
#include "salon/player/player.h"
#include "salon/player/player_cameras.h"
#include "salon/review/claim_gold.h"
#include "salon/review/results_row.h"
#include "salon/round/game_play_manager.h"
#include "salon/stations/cabin_system.h"
#include "salon/ui/ui_manager.h"
#include "services/ga_manager.h"

namespace {
constexpr float kRevealFieldOfView = 110, kRevealZoomSeconds = 1;
constexpr float kRevealSeconds = 3;
// Unlike the calls made through Later, this one runs on game time, so a paused game holds the
// table open.
constexpr double kTableSeconds = 5;  // game time
constexpr int kWinningRows = 3;
constexpr float kCountDelay = 0.75f;
constexpr float kLobbyFieldOfView = 90;
constexpr int kLobbyCameraDepth = -5;
constexpr int kFollowPriority = 9;
constexpr glm::vec3 kLobbyRigEuler{0, 270, 0};

void SetInterpolation(Character& c, bool on) {
  if (auto* body = c.Owner().GetComponent<engine::RigidBody>()) body->interpolate = on;
}
}  // namespace

// Both buttons pay only in the results phase, which ClaimGold ends, so whichever comes first
// settles the round. An ad reward landing after the plain claim is dropped at the phase check.
void GamePlayManager::WireClaimButtons() {
  ::ClaimGold* panel = claimGold.TryGet();
  if (!panel) return;
  const engine::Ref<GamePlayManager> self(*this);
  if (engine::Button* b = panel->AdsClaimBtn.TryGet())
    b->onClick.Add(this, [self] {
      MySimpleAdController::MyShowRewardedAd("claim_end_game_reward_gold", [self] {
        GamePlayManager* m = self.TryGet();
        ::ClaimGold* p = m ? m->claimGold.TryGet() : nullptr;
        if (!p || m->phase_ != Phase::Results) return;
        // Gold and multiplier are read before the panel is marked claimed and before the payment,
        // so the payment and the logged event use the same numbers.
        const int g = p->_gold();
        const float x = p->_xValue();
        p->claimed = true;
        m->ClaimGold(g, x, true);
        if (Player* pl = m->player.TryGet()) pl->CanMove(true);
        Kestal::GAManager::VirtualCurrencyEarn("gold", x * static_cast<float>(g), "ad_claim_gold_end_game");
      });
    });
  if (engine::Button* b = panel->noThankBtn.TryGet())
    b->onClick.Add(this, [this] {
      ::ClaimGold* p = claimGold.TryGet();
      if (!p || phase_ != Phase::Results) return;
      const int g = p->_gold();
      p->claimed = true;
      ClaimGold(g, 1, false);
      if (Player* pl = player.TryGet()) pl->CanMove(true);
      Kestal::GAManager::VirtualCurrencyEarn("gold", g, "claim_gold_end_game");
    });
}

// Runs once, since it needs the show phase and leaves it at once. The first half sets the reveal;
// the delayed half, 3 seconds later, builds the podium and opens the table.
void GamePlayManager::ShowCatwalkResult() {
  if (phase_ != Phase::Show) return;
  phase_ = Phase::Results;
  MyGAEvent::LogTutorialCheckPoint(0, 19);
  if (DemonstrationCameraSystem* cams = catwalkCameraSystem.TryGet()) cams->HoldReveal();
  CameraZoomEvent::OnZoomVirtualCameraNoDamping(kRevealFieldOfView, kRevealZoomSeconds);
  if (MapNavigator* map = MapNavigator::Instance()) map->inRoom = false;
  // The sort happens here, before the podium is built, because the delayed part below reads
  // `characters` as the final ranking.
  SetUpResultTable();
  bHideResultTable = true;
  UIManager* ui = uiManager.TryGet();
  if (ui) ui->ShowUI(UIType::FinalRevealPanel, 0);
  if (Shadow* s = shadow.TryGet()) {
    s->Owner().SetActive(true);
    s->EnableBodyCollider();
    s->EnableMesh();
  }
  if (Sitdown* s = sitDown.TryGet()) s->OffStandUp();
  // The round is counted now, ahead of the claim, so a first round is paid with play count 1.
  // ClaimStars relies on this.
  UserDataService::IncrementPlayCount();
  if (Player* p = player.TryGet()) SetInterpolation(*p, true);
  Later(kRevealSeconds, [this] {
    MyGAEvent::LogTutorialCheckPoint(0, 20);
    // Armed for the next round: a button inside the skip entry is shown again; a button that is
    // the entry itself is shown by the next rival's walk, never over the results.
    if (engine::Button* b = catwalkSkipTimeBtn.TryGet()) {
      UIManager* u = uiManager.TryGet();
      const auto* entry = u ? u->UI.GetValueByKey(UIType::SkipCatwalkBtn).UI.TryGet() : nullptr;
      if (entry != &b->Owner()) b->Owner().SetActive(true);
    }
    if (UIManager* u = uiManager.TryGet()) {
      u->HideUI({UIType::PosePanel, UIType::Theme, UIType::FinalRevealPanel}, 0);
      u->ShowUI(UIType::ResultTable, 0);
    }
    if (engine::SceneObject* l = lobby.TryGet()) l->SetActive(true);
    MapNavigator* map = MapNavigator::Instance();
    // Counts only active contestants, so inactive entries leave no gap on the podium. After the
    // first round three contestants take rows 0 to 2 although the list has six entries.
    int row = 0;
    for (int i = 0; i < Count(); ++i) {
      Character* c = At(i);
      if (!c || !Active(*c)) continue;
      if (Bot* b = dynamic_cast<Bot*>(c)) {
        if (Sitdown* s = b->GetSitdown()) s->OffStandUp();
        if (Shadow* s = b->GetShadow()) {
          s->EnableBodyCollider();
          s->EnableMesh();
        }
      }
      c->HandleAnimColliders(false);
      if (map && row < static_cast<int>(map->rankP().size()))
        if (engine::SceneObject* spot = map->rankP()[static_cast<std::size_t>(row)].TryGet()) {
          const float height = c->Owner().GetTransform().Position().y;
          Place(*c, spot->GetTransform().Position() + glm::vec3(0, height, 0));
          c->Rotation(spot->GetTransform().LocalEulerAngles());
        }
      // Rows 0, 1 and 2 get a winning pose, chosen by row; from row 3 on they stand idle.
      if (row < kWinningRows) c->WinAnim(static_cast<float>(row));
      else c->IdleAnim();
      ++row;
    }
    // The stage goes off only after the contestants have been moved to the podium.
    if (engine::SceneObject* s = catwalkStage.TryGet()) s->SetActive(false);
    HoldNoDampingAt(showRankPos);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(AudioClipType::ShowResult, false, false);
    // Closes the table if nobody presses the button. HideResultTable cancels this timer, so an
    // early press does not leave it running.
    resultTimer_ = Invoke([this] { HideResultTable(); }, kTableSeconds);
  });
}

// Sorts by score, highest first: 3, 5, 4 becomes 5, 3, 4 and then 5, 4, 3. Equal scores are not
// swapped, so on a tie a rival who stood before the player stays ahead. An inactive entry never
// moves and nothing passes it, so the active ones must stand side by side, as entries 3 to 5 do in
// the first round.
void GamePlayManager::BubbleSort() {
  const int n = Count();
  for (int a = 0; a < n - 1; ++a)
    for (int j = 0; j < n - 1 - a; ++j) {
      Character* x = At(j);
      Character* y = At(j + 1);
      if (x && y && Active(*x) && Active(*y) && x->GetScore() < y->GetScore())
        std::swap(characters[static_cast<std::size_t>(j)], characters[static_cast<std::size_t>(j + 1)]);
    }
}

// Sorts first, then fills one row for each active contestant, passing the row counted from 0. Rows
// left over are switched off, since they may still show an earlier round with more contestants.
void GamePlayManager::SetUpResultTable() {
  BubbleSort();
  std::size_t row = 0;
  for (int i = 0; i < Count(); ++i) {
    Character* c = At(i);
    if (!c || !Active(*c) || row >= results.size()) continue;
    if (ResultsRow* r = results[row].TryGet()) {
      r->Owner().SetActive(true);
      r->SetInfor(static_cast<int>(row), c->isPlayer ? ResultsRow::kPlayerName : c->charName, c->GetScore());
    }
    ++row;
  }
  for (; row < results.size(); ++row)
    if (ResultsRow* r = results[row].TryGet()) r->Owner().SetActive(false);
}

// Counted from 0, and meaningful only after BubbleSort. With three inactive entries, then a rival,
// then the player, the result is 1. If the player is not in the list, it is the number of active
// contestants.
int GamePlayManager::PlayerRank() const {
  int rank = 0;
  for (int i = 0; i < Count(); ++i) {
    Character* c = At(i);
    if (!c) continue;
    if (c == player.TryGet()) return rank;
    if (Active(*c)) ++rank;
  }
  return rank;
}

// Reached from the button and from the timer; the flag lets only the first through. ClaimGold
// refuses to pay until the flag is down, so the claim cannot come before the table has closed.
void GamePlayManager::HideResultTable() {
  if (!bHideResultTable || phase_ != Phase::Results) return;
  bHideResultTable = false;
  CancelInvoke(resultTimer_);
  if (UIManager* ui = uiManager.TryGet()) {
    ui->HideUI(UIType::ResultTable, kPanelSeconds);
    ui->ShowUI(UIType::ClaimGold, 0);
  }
  if (::ClaimGold* panel = claimGold.TryGet()) {
    // Cleared before the rotation starts, because the claim buttons left it set in the previous
    // round.
    panel->claimed = false;
    panel->StartRotate(PlayerRank());
  }
}

// A score of 20 pays 28 stars in the first round, where the booster multiple is ignored. In later
// rounds with a multiple of 2 it pays 40.
int GamePlayManager::ClaimStars(int score, int playCount, int starMultiple) {
  return playCount == 1 ? score + kFirstRoundStarBonus : score * starMultiple;
}

// The fraction is cut off before the booster multiple applies: 25 gold at 1.5 gives 37, and a coin
// multiple of 2 makes it 74. Without an ad xValue is ignored and the same 25 pays 50.
int GamePlayManager::ClaimCoins(int gold, float xValue, bool ads, int coinMultiple) {
  const int paid = ads ? static_cast<int>(static_cast<float>(gold) * xValue) : gold;
  return paid * coinMultiple;
}

// Pays first and animates afterwards, so the reward is stored even if the animations never finish.
// The flag and phase are set before anything is paid, which stops a second call from paying again.
void GamePlayManager::ClaimGold(int gold, float xValue, bool ads) {
  if (claimed_ || phase_ != Phase::Results || bHideResultTable) return;
  claimed_ = true;
  phase_ = Phase::Claimed;
  int sm = 1, cm = 1;
  if (boosterMultiples)
    if (const auto m = boosterMultiples()) {
      // Multiples are cut to whole numbers, so 2.5 counts as 2.
      sm = static_cast<int>(m->star);
      cm = static_cast<int>(m->coin);
    }
  Player* p = player.TryGet();
  const int score = p ? p->GetScore() : 0;
  const int stars = ClaimStars(score, UserDataService::GetPlayCount(), sm);
  const int coins = ClaimCoins(gold, xValue, ads, cm);
  UserDataService::RewardPlayer(coins, stars);
  UIManager* ui = uiManager.TryGet();
  if (ui) {
    ui->ShowIncreaseResource(coins, stars);
    if (ui->effectSystem) {
      ui->effectSystem->ClaimGoldAnim();
      if (stars > 0) ui->effectSystem->IncreaseStarAnim();
    }
    ui->HideUI(UIType::ClaimGold, 0);
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(AudioClipType::CollectCoin, false, false);
  // The counters start after 0.75 seconds and run up to the stored totals, which already include
  // this reward. The lobby reset follows in the same call.
  Later(kCountDelay, [this, stars] {
    if (UIManager* u = uiManager.TryGet(); u && u->effectSystem) {
      u->effectSystem->GoldTextAnim(UserDataService::GetGold(), kCounterSeconds);
      if (stars > 0) u->effectSystem->StarTextAnim(UserDataService::GetStar(), kCounterSeconds);
    }
    NewTheme();
  });
}

void GamePlayManager::CamFollowPlayer() {
  if (PlayerCameras* rig = playerCameras.TryGet()) rig->FollowPlayer();
  if (VirtualCamera* c = camNoDamping.TryGet()) c->priority = kFollowPriority;
}

// Pending calls are killed first, so nothing left from the show or the results can act on the
// lobby. `characters` keeps its result order; the next StartTheme moves the player to the end
// again.
void GamePlayManager::NewTheme() {
  KillRoundCalls();
  phase_ = Phase::Lobby;
  MyGAEvent::LogTutorialCheckPoint(0, 21);
  CameraZoomEvent::OnZoomVirtualCameraNoDamping(kLobbyFieldOfView, 0);
  BotModifyEvent::OnResetAfterPlay();
  if (engine::Camera* c = camera.TryGet()) c->depth = kLobbyCameraDepth;
  MapNavigator* map = MapNavigator::Instance();
  if (map) map->MapReset();
  Player* p = player.TryGet();
  if (Shadow* s = shadow.TryGet()) s->Owner().SetActive(true);
  if (Sitdown* s = sitDown.TryGet()) s->OnStandUp();
  if (bodyListClear) bodyListClear();
  if (p) {
    p->ResetAfterPlay();
    p->ShowPlayerInfor(true);
  }
  if (CabinSystem* cabin = cabinSystem.TryGet())
    if (engine::SceneObject* dirt = cabin->RemoveShit()) dirt->SetActive(false);
  // Hair and emotion stay on while everything else comes off. This runs before the missing rivals
  // are switched on, so it reaches only those who took part.
  for (int i = 0; i < Count(); ++i)
    if (Character* c = At(i); c && Active(*c)) {
      c->UneqipAllExcept({ItemType::Hair, ItemType::Emotion});
      c->RandomWalkAnim();
    }
  for (const engine::Ref<Bot>& ref : bots) {
    Bot* b = ref.TryGet();
    if (!b) continue;
    if (!Active(*b)) b->Owner().SetActive(true);
    b->ResetAfterPlay(true);
    b->ResetEmoScore();
    b->subScore = 0;
    int index = 0;
    for (int i = 0; i < Count(); ++i)
      if (At(i) == b) index = i;
    // Spot 0 is kept for the player, so a rival at entry 2 goes to spot 3. An index past the end
    // of the list means no placing here.
    if (map && index + 1 < static_cast<int>(map->rpos().size()))
      if (engine::SceneObject* spot = map->rpos()[static_cast<std::size_t>(index + 1)].TryGet())
        Place(*b, spot->GetTransform().Position());
    b->ShowBotRandomInfor(true);
  }
  if (p) {
    if (map && !map->rpos().empty())
      if (engine::SceneObject* spot = map->rpos()[0].TryGet()) Place(*p, spot->GetTransform().Position());
    p->IdleAnim();
  }
  if (CabinSystem* cabin = cabinSystem.TryGet()) cabin->ClearItemUI();
  if (hairListClear) hairListClear();
  // If this stayed set, the next round would ignore its UseService events.
  useService = false;
  if (engine::SceneObject* rig = playerRotation.TryGet()) rig->GetTransform().SetLocalEulerAngles(kLobbyRigEuler);
  if (p) p->ResetEmoScore();
  CamFollowPlayer();
  if (UIManager* ui = uiManager.TryGet()) ui->ShowWaittingRoomUI();
  if (engine::Component* o = outliner.TryGet()) o->SetEnabled(true);
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->StopMusic(AudioClipType::CatwalkShow);
    audio->PlayMusic(AudioClipType::BGMusic);
  }
}
