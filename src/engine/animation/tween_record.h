#pragma once
// The record behind a tween: one slot of the tween pool. For the animation folder and the
// front-ends that fill records; the game holds TweenHandles.
//
// A record is Free (in the free list), Live, or Done: killed or completed, and kept until no
// tween code is running, because one of its functions may be on the stack. A handle answers
// only while its generation matches and the record is Live. Values are four floats whatever the
// type: a quaternion as (x, y, z, w), Euler angles as degrees.

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/animation/ease.h"
#include "engine/animation/tween_handle.h"
#include "engine/core/object.h"

namespace engine::detail {

enum class TweenKind : std::uint8_t { Call, Value, Path, Sequence };  // Path: shakes, punches
enum class ValueType : std::uint8_t { Float, Vec2, Vec3, Vec4, Quat, Euler };
enum class TweenTarget : std::uint8_t {
  Custom,
  Position,
  LocalPosition,
  Rotation,
  LocalRotation,
  LocalScale
};
enum class TweenState : std::uint8_t { Free, Live, Done };

inline constexpr std::uint32_t kNoParent = ~0u;

using ValueGetter = std::function<glm::vec4()>;
using ValueSetter = std::function<void(const glm::vec4&)>;

struct SequenceItem {
  std::uint32_t index;
  std::uint32_t generation;
  double start;  // seconds into the sequence's loop
};

struct TweenRecord {
  std::uint32_t generation = 0;
  std::uint32_t stamp =
      0;  // bumped by each advance and restart: an outer advance sees it was overtaken
  std::uint32_t parent = kNoParent;  // the sequence that drives it
  TweenState state = TweenState::Free;
  TweenKind kind = TweenKind::Call;
  ValueType type = ValueType::Float;
  TweenTarget target = TweenTarget::Custom;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool paused = false;
  bool relative = false;
  bool resolved = false;   // from and to are known
  bool started = false;    // its delay has passed
  bool ended = false;      // it has been played to the end of its last loop
  bool launching = false;  // being completed at creation
  bool lingering = false;  // completed at creation; late OnComplete and OnKill run at once
  int loops = 1;
  std::int64_t loopsDone = 0;
  std::uint64_t createdFrame = 0;

  Object* owner = nullptr;
  Handle ownerHandle;
  Object* subject = nullptr;  // the scene object whose transform it drives, if any
  Handle subjectHandle;

  double delay = 0;
  double duration = 0;  // one loop; for a sequence, the length of its items
  double tau = 0;       // seconds since (re)start, delay included; < 0: not reached by its sequence
  double playhead = 0;  // sequences: where in the loop the items were last driven to
  double length = 0;    // sequences: the end of the last item or interval
  double lastStart = 0;  // sequences: where the last item went, for Join

  glm::vec4 endInput{0.f}, from{0.f}, to{0.f};
  ValueGetter get;
  ValueSetter set;
  std::function<void()> onComplete, onUpdate, onKill, onStepComplete;
  std::vector<glm::vec3> path;      // offsets from the start, the first and last zero
  std::vector<SequenceItem> items;  // ordered by start
};

}  // namespace engine::detail
