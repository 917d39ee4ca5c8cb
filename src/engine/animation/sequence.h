#pragma once
// Sequences: tweens, intervals and callbacks laid out on one timeline, played as one tween.
//
//   Sequence(*this)
//       .Append(Move(card, kDealt, 0.3f))
//       .Join(Turn(card, glm::vec3(0, 180, 0), 0.3f))   // starts with the Move
//       .AppendInterval(0.5f)
//       .AppendCallback([this] { Reveal(); })
//       .SetLoops(2, LoopType::Yoyo);
//
// Append places an item at the current end, Join at the start of the item placed last, Insert
// at a given time; PrependInterval pushes everything later. An item's length counts its delay
// and loops (-1 loops once here). A tween put into a sequence is driven by it from then on, and
// reads its start value when the sequence reaches it; one of length 0 that completed at creation
// gets its start value back, to play when the sequence gets there (its callbacks attached before
// that have run already: attach them afterwards, or use AppendCallback). Items may still be added
// while the sequence plays; one placed before the playhead waits for the next loop.
//
// A sequence plays from the next update, after its delay. Its loops replay its items from their
// start values (Incremental acts as Restart); Yoyo plays every other loop backwards, and callbacks
// then run only on the forward passes. Killing a sequence kills its items (their OnKill runs);
// an item that dies (its owner freed, say) leaves the others playing. A sequence of length 0
// completes at its first update. Adding a dead handle does nothing; adding a tween that is
// already in a sequence, or the sequence to itself, is logged and does nothing.

#include <functional>

#include "engine/animation/tween_handle.h"

namespace engine {

class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(TweenHandle h) : TweenHandle(h) {}

  SequenceHandle Append(TweenHandle tween) const;
  SequenceHandle Join(TweenHandle tween) const;
  SequenceHandle Insert(float atSeconds, TweenHandle tween) const;
  SequenceHandle AppendInterval(float seconds) const;
  SequenceHandle PrependInterval(float seconds) const;
  // Runs `fn` (owned by the sequence's owner) when the playhead passes that point.
  SequenceHandle AppendCallback(std::function<void()> fn) const;
  SequenceHandle InsertCallback(float atSeconds, std::function<void()> fn) const;
};

// An empty sequence owned by `owner`.
SequenceHandle Sequence(Object& owner);

}  // namespace engine
