#include "engine/animation/tween_values.h"

#include "engine/animation/tween_system.h"
#include "engine/engine.h"

namespace engine {

TweenHandle detail::MakeValueTween(Object& owner, ValueType type, ValueGetter get, ValueSetter set,
                                   const glm::vec4& end, float seconds) {
  TweenSystem& tweens = Engine::Get().Tweens();
  const TweenHandle h = tweens.Create(owner, TweenKind::Value, seconds);
  TweenRecord& r = *tweens.Find(h);
  r.type = type;
  r.get = std::move(get);
  r.set = std::move(set);
  r.endInput = end;
  tweens.Launch(h);
  return h;
}

TweenHandle DelayedCall(Object& owner, float seconds, std::function<void()> action) {
  TweenSystem& tweens = Engine::Get().Tweens();
  const TweenHandle h = tweens.Create(owner, detail::TweenKind::Call, seconds);
  tweens.Find(h)->onComplete = std::move(action);
  tweens.Launch(h);
  return h;
}

}  // namespace engine
