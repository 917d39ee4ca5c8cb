// The show: the stage, the catwalk walks one by one, the player's vote and the skip.
#include "character/audio_manager.h"
#include "character/shadow.h"
#include "character/sitdown.h"
#include "character/user_data_service.h"
#include "engine/animation/tweens.h"
#include "engine/physics/rigid_body.h"
#include "events/my_ga_event.h"
#include "salon/bots/bot.h"
#include "salon/camera/camera_zoom_event.h"
#include "salon/camera/demonstration_camera_system.h"
#include "salon/camera/rotate_view.h"
#include "salon/countdown/countdown_time.h"
#include "salon/map/map_navigator.h"
#include "salon/player/player.h"
#include "salon/round/game_play_manager.h"
#include "salon/ui/ui_manager.h"
#include "services/ga_manager.h"

namespace {
constexpr int kStagePriority = 11;
// Seconds counted from ShowTime. The order matters: contestants are put on their waiting spots at
// 2 s, and the first walk starts at 2.5 s. Were the set-up later than the first walk, it would
// move a walker already under way.
constexpr float kSetUpAt = 2, kTimeUpAt = 2.25f, kFirstWalkAt = 2.5f, kMusicAt = 2.75f;
constexpr int kStageCameraDepth = 5;
constexpr glm::vec3 kWaitFacing{0, 180, 0};
constexpr float kWalkFieldOfView = 115, kWalkZoomSeconds = 0.5f;
constexpr float kEndFieldOfView = 100, kEndZoomSeconds = 1;
constexpr float kToStartSeconds = 0.75f;

void SetInterpolation(Character& c, bool on) {
  if (auto* body = c.Owner().GetComponent<engine::RigidBody>()) body->interpolate = on;
}
}  // namespace

// Closes the dressing phase and queues the steps that lead into the show. The phase test lets one
// call through per dressing phase, so a repeated call queues no second set of timers.
void GamePlayManager::ShowTime() {
  if (phase_ != Phase::Dressing) return;
  // A player still at a station is taken out of it first, because EndService turns the player's
  // shadow mesh and body collider back on and gives movement back. The lines below then hide the
  // shadow object, and ShowAfterCatwalkSetUp takes movement away.
  if (useService) EndService();
  phase_ = Phase::Show;
  if (CountdownTime* cd = cdTime.TryGet()) cd->EndRound();
  UserDataService::CanSkip();
  UIManager* ui = uiManager.TryGet();
  if (Sitdown* s = sitDown.TryGet()) s->StandUp();
  if (RotateView* view = rotateView.TryGet()) view->SetEnabled(true);
  if (Shadow* s = shadow.TryGet()) s->Owner().SetActive(false);
  if (ui) ui->ShowUI(UIType::TheFashionShowHasBegun, 0);
  // A cut to the hall: a blend would fly from the salon, already hidden, through empty space.
  if (VirtualCamera* c = camNoDamping.TryGet()) {
    c->priority = kStagePriority;
    c->blendIn = engine::CameraBlend{engine::BlendCurve::Cut, 0};
  }
  HoldNoDampingAt(catWalkStartPos);
  if (engine::SceneObject* r = room.TryGet()) r->SetActive(false);
  if (engine::SceneObject* s = catwalkStage.TryGet()) s->SetActive(true);
  for (const engine::Ref<Bot>& ref : bots)
    if (Bot* b = ref.TryGet(); b && Active(*b)) b->AutoEquipItem();
  Later(kSetUpAt, [this] { ShowAfterCatwalkSetUp(); });
  Later(kTimeUpAt, [this] {
    if (Player* p = player.TryGet()) SetInterpolation(*p, false);
    if (AudioManager* audio = AudioManager::Instance()) {
      audio->PlaySFX(AudioClipType::TimeUp, false, false);
      audio->StopMusic(AudioClipType::BGMusic);
    }
  });
  // At a play count of 0 the show opens with entry kFirstRoundRival, so entries before it do not
  // walk; later games open with entry 0.
  Later(kFirstWalkAt, [this] { StartCatwalkShow(UserDataService::GetPlayCount() == 0 ? kFirstRoundRival : 0); });
  Later(kMusicAt, [] {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(AudioClipType::CatwalkShow);
  });
}

// Two seconds in: everybody backstage in list order, the catwalk screen up.
void GamePlayManager::ShowAfterCatwalkSetUp() {
  if (engine::Camera* c = camera.TryGet()) c->depth = kStageCameraDepth;
  if (VirtualCamera* c = camNoDamping.TryGet()) c->blendIn.reset();  // live by now: the cut is spent
  if (Player* p = player.TryGet()) {
    p->HandleAnimColliders(true);
    p->CanMove(false);
  }
  if (engine::Component* o = outliner.TryGet()) o->SetEnabled(false);
  HoldNoDampingAt(catwalkCamPos);
  if (UIManager* ui = uiManager.TryGet()) ui->ShowCatwalkUI();
  for (const engine::Ref<Bot>& ref : bots) {
    Bot* b = ref.TryGet();
    if (!b || !Active(*b)) continue;
    b->StopRandomMove();
    b->ClearTween();
    if (Sitdown* s = b->GetSitdown()) s->StandUp();
    if (Shadow* s = b->GetShadow()) {
      s->DisableBodyCollider();
      s->DisableMesh();
    }
    b->HandleAnimColliders(true);
  }
  MapNavigator* map = MapNavigator::Instance();
  DemonstrationCameraSystem* cams = catwalkCameraSystem.TryGet();
  // The same index k picks the contestant, the waiting spot and the catwalk shadow, so the three
  // lists have to be in the same order.
  for (int k = 0; k < Count(); ++k) {
    Character* c = At(k);
    if (!c) continue;
    // Comes before the activity test on purpose: an inactive entry must have its catwalk shadow
    // switched off, though it gets no waiting spot.
    if (cams) cams->ToggleShadow(k, Active(*c));
    if (!Active(*c) || !map || k >= static_cast<int>(map->WaitPos().size())) continue;
    if (engine::SceneObject* spot = map->WaitPos()[static_cast<std::size_t>(k)].TryGet()) {
      Place(*c, spot->GetTransform().Position());
      c->Rotation(kWaitFacing);
    }
  }
}

// Starts the walk of the first active entry at or after i, or shows the result when none is left.
// The show advances by callbacks: this move ends in WalkToRunway, and the end of the runway calls
// back here with the next index. With entry 1 inactive, the walk of entry 0 asks for 1 and the
// loop goes on to 2.
void GamePlayManager::StartCatwalkShow(int i) {
  if (phase_ != Phase::Show) return;
  while (i < Count() && !(At(i) && Active(*At(i)))) ++i;  // nobody walks for an inactive entry
  if (i >= Count()) {
    ShowCatwalkResult();
    return;
  }
  // Each walk gets a new number, which its callbacks carry along. If walk 3 is skipped and the
  // player's walk becomes 4, a late callback holding 3 no longer matches walkId_ and does nothing.
  const int walk = ++walkId_;
  walkIndex_ = i;
  Character& walker = *At(i);
  walker.SetDistance();
  if (i >= kFirstRoundRival && i <= kPlayerIndex) MyGAEvent::LogTutorialCheckPoint(0, i + 13);
  DemonstrationCameraSystem* cams = catwalkCameraSystem.TryGet();
  if (cams) cams->ResetPos();
  CameraZoomEvent::OnZoomVirtualCameraNoDamping(kWalkFieldOfView, kWalkZoomSeconds);
  // WalkToRunway, the vote and the skip all find the walker through this reference, so it has to
  // be set before the move starts.
  currentCharacterCatwalk = walker;
  if (cams) {
    cams->SelectShadow(i);
    cams->ShadowMove(walker, -1);
  }
  engine::SceneObject* transfer = transferPos.TryGet();
  // Walkers beyond the end of the list use its last time: with three times, entry 5 takes the one
  // at index 2.
  const float seconds = timeMoveTransferPos[static_cast<std::size_t>(std::min<int>(i, static_cast<int>(timeMoveTransferPos.size()) - 1))];
  // Without a transfer point the target is the walker's own position, so MoveTo still gets a valid
  // target and the callback that leads on to the runway.
  const glm::vec3 to = transfer ? transfer->GetTransform().Position() : walker.Owner().GetTransform().Position();
  walker.MoveTo(to, seconds, [this, walk] { WalkToRunway(walk); }, true);
}

// From the transfer point to the start of the runway, and down it.
void GamePlayManager::WalkToRunway(int walk) {
  if (walk != walkId_ || phase_ != Phase::Show) return;
  Character* walker = currentCharacterCatwalk.TryGet();
  engine::SceneObject* start = startPoint.TryGet();
  if (!walker || !start) return;
  if (DemonstrationCameraSystem* cams = catwalkCameraSystem.TryGet()) cams->ShadowMove(*walker, 0);
  walker->MoveTo(start->GetTransform().Position(), kToStartSeconds, [this, walk] {
    // Checked again because a skip or a phase change may have come during the 0.75 s move to the
    // start point.
    if (walk != walkId_ || phase_ != Phase::Show) return;
    Character* w = currentCharacterCatwalk.TryGet();
    engine::SceneObject* end = endPoint.TryGet();
    engine::SceneObject* out = outPoint.TryGet();
    if (!w || !end || !out) return;
    // Voting opens when the walker reaches the runway start; SetSubScore closes it again after one
    // vote.
    canVote = true;
    // The callbacks below may run after the walker is destroyed, so they hold a reference that can
    // be tested instead of a bare pointer.
    const engine::Ref<Character> ref(*w);
    // Fixed now and captured by value, since walkIndex_ changes as soon as another walk begins.
    const int next = walkIndex_ + 1;
    w->Catwalk(
        startPoint.TryGet(), *end, *out,
        [this, ref] {
          if (DemonstrationCameraSystem* cams = catwalkCameraSystem.TryGet(); cams && ref.TryGet()) cams->ShadowMove(*ref, 0);
        },
        [this] {
          if (DemonstrationCameraSystem* cams = catwalkCameraSystem.TryGet()) cams->ShadowStop();
        },
        [this] {
          CameraZoomEvent::OnZoomVirtualCameraNoDamping(kEndFieldOfView, kEndZoomSeconds);
          // With its target cleared, the camera is no longer aimed at the walker.
          if (VirtualCamera* c = camNoDamping.TryGet()) c->lookAt = {};
        },
        [this, walk, next] {
          // No phase test is needed here, as StartCatwalkShow makes it itself.
          if (walk == walkId_) StartCatwalkShow(next);
        });
    if (DemonstrationCameraSystem* cams = catwalkCameraSystem.TryGet()) cams->StartDemonstration(0);
  }, true);
}

// Records the player's vote on the current walker. The emoji and the sound split at the same
// point: a 2 passes false and plays TapVote_13, a 3 passes true and plays TapVote_45. The number
// itself is stored without a range check, so callers must pass one that makes sense as a score.
void GamePlayManager::SetSubScore(int i) {
  if (!canVote || phase_ != Phase::Show) return;
  Character* walker = currentCharacterCatwalk.TryGet();
  if (!walker) return;
  walker->subScore = i;
  if (UIManager* ui = uiManager.TryGet(); ui && ui->effectSystem) ui->effectSystem->ShowReviewEmoji(i > 2);
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlaySFX(i < 3 ? AudioClipType::TapVote_13 : AudioClipType::TapVote_45, false, false);
  canVote = false;
}

void GamePlayManager::SkipCatwalkShow() {
  // Only a rival's walk can be skipped, once: the player walks next.
  if (phase_ != Phase::Show || walkIndex_ >= kPlayerIndex) return;
  Kestal::GAManager::LogEvent("click_button", "placement", "skip");
  engine::SceneObject* out = outPoint.TryGet();
  if (Character* walker = currentCharacterCatwalk.TryGet(); walker && out) walker->StopCatwalk(*out);
  // Moves every living bot, active or not, to the exit point, so those still waiting and those
  // that have walked are all cleared away before the player's turn.
  if (out)
    for (const engine::Ref<Bot>& ref : bots)
      if (Bot* b = ref.TryGet()) Place(*b, out->GetTransform().Position());
  // Has to happen before the player's walk starts, because that walk selects and moves its own
  // catwalk shadow through the same system.
  if (DemonstrationCameraSystem* cams = catwalkCameraSystem.TryGet()) {
    cams->StopDemonstration();
    cams->SkipCatwalkDisableShadow();
  }
  // This raises walkId_, which makes the remaining move and runway callbacks of the skipped walk
  // lapse.
  StartCatwalkShow(kPlayerIndex);
}
