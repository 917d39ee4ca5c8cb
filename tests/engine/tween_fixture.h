#pragma once
// What the tween tests share: a component holding one number, tweened through a getter and a
// setter, on an engine stepped at 61 frames a second.

#include <string>

#include "engine/animation/tweens.h"
#include "support/engine_fixture.h"

struct Holder : engine::Component {
  float value = 0;
};

class TweenTest : public EngineTest {
 protected:
  Holder& NewHolder(std::string name = "Holder") {
    return engine::CreateObject(std::move(name)).AddComponent<Holder>();
  }
  // Tweens `h.value` to `end`.
  static engine::TweenHandle Tween(Holder& h, float end, float seconds) {
    return engine::To(
        h, [&h] { return h.value; }, [&h](float v) { h.value = v; }, end, seconds);
  }
  double Now() { return E().GetClock().Time(); }
};
