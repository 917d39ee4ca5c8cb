/*
 * Builds the closing and opening animations as mirrored sequences: door then peg to close, peg
 * then door to open. Both start through Begin, which first completes whatever is still running,
 * and both share the lamps and the sparkle, so the order of these calls decides the final state.
 */
#include "salon/stations/operating_room.h"

namespace {
void Run(const TweenAnim::Action& action) {
  if (action) action();
}
}  // namespace

engine::SequenceHandle OperatingRoom::Begin() {
  // An Open that arrives 0.5 s into a Close first completes that Close, including its last action,
  // and then starts from the shut state.
  sequence_.Kill(true);  // finishes the one still running, with its actions
  sequence_ = engine::Sequence(*this);
  sequence_.SetRealTime();
  return sequence_;
}

void OperatingRoom::Close(Action firstAction, Action doorClose, Action lastAction) {
  engine::SequenceHandle s = Begin();
  // Runs at once, outside the sequence; the other two actions follow after 1 s and 2 s.
  Run(firstAction);
  s.Append(DoorTo(kDoorClosed))
      .AppendCallback([doorClose = std::move(doorClose)] { Run(doorClose); })
      .Append(PegTo(bottomPos))
      .AppendCallback([this, lastAction = std::move(lastAction)] {
        SetLamp(kIdle, false);
        SetLamp(kBusy, true);
        Run(lastAction);
        SetSparkle(true);
      });
}

void OperatingRoom::Open(Action firstAction, Action doorOpen, Action lastAction) {
  engine::SequenceHandle s = Begin();
  // Must come after Begin: completing a running Close switches the sparkle and the busy lamp on,
  // and these lines switch them off again.
  SetSparkle(false);
  Run(firstAction);
  SetLamp(kBusy, false);
  SetLamp(kOpening, true);
  s.Append(PegTo(topPos))
      .AppendCallback([doorOpen = std::move(doorOpen)] { Run(doorOpen); })
      .Append(DoorTo(kDoorOpen))
      .AppendCallback([this, lastAction = std::move(lastAction)] {
        SetLamp(kOpening, false);
        SetLamp(kIdle, true);
        Run(lastAction);
      });
}

// Without the part, an interval of the same length keeps the timing.
engine::TweenHandle OperatingRoom::DoorTo(glm::vec3 degrees) {
  engine::SceneObject* d = door.TryGet();
  if (!d) return engine::DelayedCall(*this, kDoorSeconds, [] {});
  return engine::TurnLocal(*d, degrees, kDoorSeconds).SetOwner(*this);
}

engine::TweenHandle OperatingRoom::PegTo(const engine::Ref<engine::SceneObject>& marker) {
  engine::SceneObject* p = peg.TryGet();
  engine::SceneObject* m = marker.TryGet();
  if (!p || !m) return engine::DelayedCall(*this, kPegSeconds, [] {});
  const engine::Ref<engine::SceneObject> target = p;
  // The tween reads the peg's own height and changes y alone, leaving x and z to whatever else
  // moves the peg. The marker's height is read once, when the sequence is built, so moving the
  // marker later has no effect on it.
  return engine::To(
             *this, [target] { return target ? target->GetTransform().Position().y : 0.f; },
             [target](float y) {
               engine::SceneObject* o = target.TryGet();
               if (!o) return;
               glm::vec3 at = o->GetTransform().Position();
               at.y = y;
               o->GetTransform().SetPosition(at);
             },
             m->GetTransform().Position().y, kPegSeconds)
      .SetEase(engine::Ease::Linear);
}

void OperatingRoom::SetLamp(int lamp, bool on) {
  // A lamp list shorter than three is allowed; lamps beyond its end are ignored.
  if (lamp < int(ledObj.size()))
    if (engine::SceneObject* o = ledObj[std::size_t(lamp)].TryGet()) o->SetActive(on);
}

void OperatingRoom::SetSparkle(bool on) {
  if (engine::ParticleSystem* p = particleSystem.TryGet()) p->emitting = on;
}
