// Clip events reach the animator's listeners once per pass: at the start, across a loop's wrap,
// through a long frame that spans several passes, and once only for a clip that does not loop.
#include <utility>

#include <gtest/gtest.h>

#include "anim_fixture.h"

using namespace engine;

namespace {

class AnimEvents : public AnimTest {
 protected:
  Animator& Play(std::string_view clipText) {
    Animator& a = AnimatorOn(NestedRig(*TestSkeleton()), OneClipGraph(ClipOf(clipText)));
    a.onEvent.Add([this](const AnimatorEvent& e) {
      heard += heard.empty() ? "" : " ";
      heard += e.event.name;
      EXPECT_EQ(e.state, "Play");
    });
    return a;
  }
  std::string Take() { return std::exchange(heard, {}); }
  std::string heard;
};

constexpr std::string_view kLoop = R"(clip Steps
length 1
loop
key 0
  Hips turn 0 10 0
key 0.5
  Hips turn 0 -10 0
event 0.75 B
event 0 Start
event 0.25 A
)";

TEST_F(AnimEvents, ALoopRaisesEachEventOncePerPassInPlayOrder) {
  Animator& a = Play(kLoop);
  for (int i = 0; i < 21; ++i) a.Advance(0.1f);  // to 2.1 s: three starts, two of the others
  EXPECT_EQ(Take(), "Start A B Start A B Start");
}

TEST_F(AnimEvents, ALongFrameRaisesWhatItPassesOnceForEachPass) {
  Animator& a = Play(kLoop);
  a.Advance(0.2f);
  EXPECT_EQ(Take(), "Start");
  a.Advance(0.6f);  // 0.2 to 0.8
  EXPECT_EQ(Take(), "A B");
  a.Advance(2.5f);  // 0.8 to 3.3, through three wraps
  EXPECT_EQ(Take(), "Start A B Start A B Start A");
  a.Advance(0.f);
  EXPECT_EQ(Take(), "");
}

TEST_F(AnimEvents, AOneShotClipRaisesItsEventsOnceThenHolds) {
  Animator& a = Play("clip Bow\nlength 1\nkey 0\n  Spine turn 0 0 0\nkey 1\n  Spine turn 40 0 0\n"
                     "event 0.5 Mid\nevent 1 End\n");
  for (int i = 0; i < 10; ++i) a.Advance(0.3f);
  EXPECT_EQ(Take(), "Mid End");
  EXPECT_LT(Degrees(Bone(a.Owner(), "Spine").GetTransform().LocalRotation(), QuatFromEuler({40, 0, 0})), 0.01f);
}

}  // namespace
