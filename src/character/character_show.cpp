// Poses, the catwalk walk, the outfit score and the reset after a round.
#include <algorithm>
#include <numeric>

#include "body/score/modify_score.h"
#include "character/character.h"
#include "character/items/base_item.h"
#include "character/user_data.h"
#include "engine/animation/skeletal/animator.h"
#include "engine/animation/tween_transform.h"
#include "engine/animation/tween_values.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "events/game_play_event.h"
#include "salon/player/male_character.h"
#include "salon/ui/ui_manager.h"

namespace {
constexpr int kPoseCount = 18;
// The poses last 1.5 + 1.5 + 1 + 0.5 = 4.5 seconds. Started 0.5 seconds after arrival, they end at
// about 5, when the turn to the exit begins, so a change to one of these times affects the others.
constexpr float kWalkInSeconds = 9, kWalkOutSeconds = 4, kOnEndSeconds = 5, kPoseStartSeconds = 0.5f;

// The rig back where it rests under its character (a win's root motion moves it).
void RestRig(engine::Animator* anim) {
  if (!anim) return;
  anim->Owner().GetTransform().SetLocalPosition(glm::vec3(0));
  anim->Owner().GetTransform().SetLocalEulerAngles(kRigRestEuler);
}

int PlayCount() {
  return UserData::Instance().playCount;
}


// Walking or standing: the pose, sitting and root motion end, and a podium win is left.
void Stand(engine::Animator* anim, bool move) {
  if (!anim) return;
  anim->SetBool("bMove", move);
  anim->SetBool("bPose", false);
  anim->SetBool("bSit", false);
  anim->applyRootMotion = false;
  // WinAnim turns root motion on, so only after a win can the rig have drifted and need putting
  // back.
  if (anim->GetBool("bWin")) {
    anim->SetBool("bWin", false);
    RestRig(anim);
  }
}
}  // namespace

void Character::MoveAnim() { Stand(Anim(), true); }

void Character::IdleAnim() { Stand(Anim(), false); }

void Character::SitAnim() {
  if (engine::Animator* anim = Anim()) {
    anim->SetBool("bMove", false);
    anim->SetBool("bPose", false);
    anim->SetBool("bSit", true);
  }
}

void Character::WinAnim(float value) {
  engine::Animator* anim = Anim();
  if (!anim) return;
  // The rig is put back first so that the root motion of the win starts from the rest position,
  // even if an earlier win had moved it.
  RestRig(anim);
  anim->SetBool("bMove", false);
  anim->SetBool("bPose", false);
  anim->SetBool("bWin", true);
  anim->SetFloat("fWin", value);
  anim->applyRootMotion = true;
}

void Character::RandomWalkAnim() {
  if (engine::Animator* anim = Anim()) anim->SetFloat("fRandomWalk", static_cast<float>(engine::Random::Shared().Range(0, 2)));
}

// Sets the animator flags only; the clip itself is swapped by CharacterAnimatorManager when it
// receives the event with newPose.
void Character::Pose(int idleClipIndex) {
  engine::Animator* anim = Anim();
  if (!anim) return;
  anim->SetBool("bMove", false);
  anim->SetBool("bPose", true);
  GamePlayEvent::SwicthPose(newPose, idleClipIndex, engine::Ref<engine::Object>(*anim));
}

void Character::NextPose() {
  // The index steps before it is used, so from its starting value of 0 the first pose is entry 1
  // of the list; after 17 it returns to 0.
  _poseIndex = _poseIndex >= kPoseCount - 1 ? 0 : _poseIndex + 1;
  if (!iPose.empty()) newPose = iPose[static_cast<std::size_t>(_poseIndex) % iPose.size()];
}

void Character::RandomPoseList() {
  // One draw from the shared source seeds a local generator, so the shuffle costs the shared
  // sequence a single draw however many keys follow.
  engine::Random random(static_cast<std::uint32_t>(engine::Random::Shared().Range(0, 1 << 30)));
  std::vector<std::pair<float, int>> keyed;
  for (int id = 0; id < kPoseCount; ++id) keyed.emplace_back(random.Range(0.f, 1.f), id);
  // Sorting the ids by random keys gives each of the 18 poses once, so none repeats within a pass
  // through the list.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  iPose.clear();
  for (const auto& [key, id] : keyed) iPose.push_back(id);
}

engine::Routine Character::PoseRoutine() {
  co_await engine::NextFrame{};
  NextPose();
  engine::Animator* anim = Anim();
  // The first pose passes the current idle variant, so the blend starts from the clip the
  // character is standing in. The later ones pass -1, because the finished blend has left the
  // previous pose in the pose1 slot.
  Pose(anim ? static_cast<int>(anim->GetFloat("fIdle")) : 0);
  co_await engine::Seconds(1.5);
  NextPose();
  Pose(-1);
  co_await engine::Seconds(1.5);
  NextPose();
  Pose(-1);
  co_await engine::Seconds(1);
  IdleAnim();
  co_await engine::Seconds(0.5);
}

void Character::TestPose() {
  StartRoutine(PoseRoutine());
}

void Character::SetDistance() {
  GenderReferences* rig = CurrentGenderReferences();
  engine::SceneObject* check = rig ? rig->CheckPos() : nullptr;
  if (!check) return;
  const glm::vec3 me = Owner().GetTransform().Position(), point = check->GetTransform().Position();
  // Negative when the check point is above the origin. With the point 0.2 straight above, distance
  // is -0.2, and adding it to a target's height brings the check point, not the origin, to that
  // height.
  distance = glm::distance(me, point) * (point.y > me.y ? -1.f : 1.f);
}

engine::Routine Character::MoveRoutine(glm::vec3 targetPos, float moveTime, Callback callback, bool scaleBody) {
  if (scaleBody) targetPos.y += distance;
  engine::Transform& t = Owner().GetTransform();
  // The look target is taken at the character's own height so that the body turns without tilting.
  // A target straight above or below gives no direction, so the turn is skipped.
  const glm::vec3 facing(targetPos.x, t.Position().y, targetPos.z);
  if (glm::distance(facing, t.Position()) > 1e-5f) t.LookAt(facing, glm::vec3(0, 1, 0));
  MoveAnim();
  co_await engine::NextFrame{};
  // Read after the one-frame wait, so a position set during that frame is where the walk starts.
  const glm::vec3 start = t.Position();
  for (float time = 0; time < moveTime;) {
    t.SetPosition(start + (targetPos - start) * std::clamp(time / moveTime, 0.f, 1.f));
    time += engine::Time().Delta();
    co_await engine::NextFrame{};
  }
  // The loop ends before a step at full time is drawn, so the exact target is set here. With a
  // moveTime of 0 the character simply jumps to it.
  t.SetPosition(targetPos);
  if (callback) callback();
}

void Character::MoveTo(glm::vec3 targetPos, float moveTime, Callback callback, bool scaleBody) {
  // Kept apart from the catwalk's iMove, so StopCatwalk has to stop both.
  iMoveTo = StartRoutine(MoveRoutine(targetPos, moveTime, std::move(callback), scaleBody));
}

// Runs as a chain in which each stage starts the next: 9 seconds in, 5 at the end point, half a
// second of turning and 4 out, about 18.5 in all. The final callback runs only if the whole chain
// completes.
void Character::Catwalk(engine::SceneObject* /*startPoint*/, engine::SceneObject& endPoint, engine::SceneObject& outPoint,
                        Callback shadowMove, Callback shadowStop, Callback noLookAt, Callback callback) {
  if (UIManager* ui = UIManager::Instance()) {
    if (!isPlayer && PlayCount() > 0) ui->ShowUI(UIType::SkipCatwalkBtn, 0);
    else ui->HideUI(UIType::SkipCatwalkBtn, 0);
    ui->ShowIntroduce(isPlayer, charName);
  }
  glm::vec3 end = endPoint.GetTransform().Position();
  // The height correction is added here, which is why MoveRoutine is called with scaleBody false.
  end.y += distance;
  // Held as a Ref because the exit point is used seconds later; if it is gone by then, the chain
  // ends there without the callback.
  engine::Ref<engine::SceneObject> out(outPoint);
  auto arrived = [this, out, shadowMove, shadowStop, noLookAt, callback] {
    if (shadowStop) shadowStop();
    IdleAnim();
    if (noLookAt) noLookAt();
    if (!isPlayer) {
      if (UIManager* ui = UIManager::Instance()) ui->ShowUI(UIType::Grading, 0.2f);
    } else if (MaleCharacter* partner = Partner()) {
      // After the first round, an outfit of 2 and a body score of 5 give 2 * 5 + 5 = 15, so the
      // partner cries; 16 is enough to make him happy.
      partner->SetAnim(GetScore() < 16 ? MaleAnimType::Cry : MaleAnimType::Happy);
    } else {
      GetScore();
    }
    engine::DelayedCall(*this, kPoseStartSeconds, [this] { StartRoutine(PoseRoutine()); }).SetRealTime();
    tdelayCall = engine::DelayedCall(*this, kOnEndSeconds, [this, out, shadowMove, shadowStop, callback] {
                   engine::SceneObject* exit = out.TryGet();
                   if (!exit) return;
                   HandleAnimColliders(false);
                   if (UIManager* ui = UIManager::Instance()) ui->HideUI(UIType::Grading, 0.2f);
                   engine::Transform& t = Owner().GetTransform();
                   const glm::vec3 to = exit->GetTransform().Position() - t.Position();
                   // Yaw is measured from +Z towards +X: an exit straight along +Z gives 0 and one
                   // along +X gives 90. The height difference is ignored.
                   const float yaw = glm::degrees(std::atan2(to.x, to.z));
                   tLookAt = engine::Turn(Owner(), glm::vec3(0, yaw, 0), 0.5f).OnComplete([this, out, shadowMove, shadowStop, callback] {
                     engine::SceneObject* exitPoint = out.TryGet();
                     if (!exitPoint) return;
                     if (shadowMove) shadowMove();
                     iMove = StartRoutine(MoveRoutine(exitPoint->GetTransform().Position(), kWalkOutSeconds,
                                                      [this, shadowStop, callback] {
                                                        IdleAnim();
                                                        if (shadowStop) shadowStop();
                                                        if (callback) callback();
                                                      },
                                                      false));
                   });
                 }).SetRealTime();
  };
  iMove = StartRoutine(MoveRoutine(end, kWalkInSeconds, arrived, false));
}

// Ends the walk at any stage and puts the character at the exit at once. iMove holds whichever leg
// was started last, and none of the callbacks given to Catwalk is run from here.
void Character::StopCatwalk(engine::SceneObject& outPoint) {
  IdleAnim();
  Owner().GetTransform().SetPosition(outPoint.GetTransform().Position());
  if (UIManager* ui = UIManager::Instance()) {
    ui->HideGradingTime();
    ui->HideUI(UIType::Grading, 0);
  }
  StopRoutine(iMove);
  tdelayCall.Kill();
  tLookAt.Kill();
  StopRoutine(iMoveTo);
}

int Character::GetScore() {
  const int entries = static_cast<int>(currentItemEquip.dicts.size());
  int total = 0;
  for (const auto& e : currentItemEquip.dicts) {
    if (!e || e->Value.empty()) continue;
    int sum = 0;
    for (const auto& ref : e->Value)
      if (const BaseItem* item = ref.TryGet()) sum += item->GetScore();
    // A kind counts by the whole-number average of its items, so wearing more of one kind does not
    // add up: 10 and 20 count as 15.
    total += sum / static_cast<int>(e->Value.size());
  }
  // Dividing by at least 6 keeps a sparse outfit low. Kinds worth 15 and 12 with an emotion of 9
  // give 36 / 6 = 6. With a body score of 4, a player then gets 6 * 5 + 4 = 34, and a bot with a
  // vote of 3 gets 3 + 4 + 6 * 4 = 31.
  const int outfit = (total + emoScore_) / std::max(6, entries);
  ModifyScore* body = GetModifyScore();
  const int bodyScore = body ? body->GetFinalScore() : 0;
  int score;
  if (isPlayer) {
    score = outfit * 5 + bodyScore;
    // In the first round a player's score of up to 10 is raised by 8, so 10 becomes 18 while 11
    // stays 11.
    if (PlayCount() == 0 && score <= 10) score += 8;
  } else {
    score = subScore + bodyScore + outfit * 4;
  }
  engine::log::Info("{} score: {}", Owner().Name(), score);
  return score;
}

void Character::ResetBodySliders() {
  GenderReferences* rig = CurrentGenderReferences();
  auto* references = rig ? rig->Owner().GetComponent<GenderModifyPathReferences>() : nullptr;
  if (!references) return;
  for (const auto& e : references->ModifyPathTypes().dicts)
    if (e)
      for (const auto& path : e->Value)
        if (ModifyPath* p = path.TryGet()) p->OnValueChange(0.5f);
}

void Character::ResetAfterPlay() {
  if (!isPlayer) return;
  ResetBodySliders();
  // Must come before SetSkinColor, which does nothing while the flag is set and which also stops
  // the dirt effect.
  isShited = false;
  SetSkinColor(glm::vec4(0));
  engine::DelayedCall(*this, 0.25f, [this] { ModifyHeadPos(); }).SetRealTime();
}
