/*
 * Checks the easing curves through EaseValue, first at and beyond both ends, then by the relations
 * inside each family. A table lists the In, Out and InOut curve of a family, so one loop can test
 * the mirror and the joined halves on sampled points. A few single values then pin down the
 * typical shapes.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/ease.h"

using engine::Ease;
using engine::EaseValue;

namespace {

struct Family {
  const char* name;
  Ease in, out, inOut;
  bool inOutJoinsHalves;  // InOut is In and Out at double speed (Back and Elastic are retuned)
};

const std::vector<Family> kFamilies = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
};

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  // Relies on the enumerators running without gaps from 0 and on InOutBounce being the last.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const auto ease = static_cast<Ease>(e);
    SCOPED_TRACE(e);
    EXPECT_EQ(EaseValue(ease, 0.f), 0.f);
    EXPECT_EQ(EaseValue(ease, 1.f), 1.f);
    // Input outside 0 to 1 is clamped, so a time that overshoots still ends exactly on the target.
    EXPECT_EQ(EaseValue(ease, -0.5f), 0.f);
    EXPECT_EQ(EaseValue(ease, 1.5f), 1.f);
  }
  EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.3f), 0.3f);
  EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

TEST(TweenEase, OutMirrorsInAndInOutJoinsThemAtHalf) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    EXPECT_NEAR(EaseValue(f.inOut, 0.5f), 0.5f, 1e-5f);
    for (int i = 1; i < 20; ++i) {
      const float t = static_cast<float>(i) / 20.f;
      // For Quad at t = 0.25: In(0.75) = 0.5625, so Out must be 0.4375.
      EXPECT_NEAR(EaseValue(f.out, t), 1.f - EaseValue(f.in, 1.f - t), 1e-5f) << t;
      if (f.inOutJoinsHalves && t < 0.5f) {
        // For Quad at t = 0.25: In(0.5) / 2 = 0.125.
        EXPECT_NEAR(EaseValue(f.inOut, t), EaseValue(f.in, 2.f * t) / 2.f, 1e-5f) << t;
      }
    }
  }
  // The family's character: In starts slowly, Back pulls back first, Elastic and Back overshoot.
  EXPECT_LT(EaseValue(Ease::InCubic, 0.3f), 0.3f);
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.f);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.f);
  EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.f);
  // 1/2.75, about 0.364, is where the curve first touches 1 before it bounces back.
  EXPECT_NEAR(EaseValue(Ease::OutBounce, 1.f / 2.75f), 1.f, 1e-5f);
}

}  // namespace
