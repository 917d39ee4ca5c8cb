// The catwalk walks through the doll graph on the baked female rig's skeleton, measured on the
// mannequin's soles (anim_doll_fixture.h): played in place, a standing foot stays on the floor
// and moves back at the speed the game moves the doll; with root motion, a pass carries the doll
// that far; the feet land in turn, one FootDown each.
#include <cmath>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/anim_doll_fixture.h"
#include "engine/animation/skeletal/clip/clip_sample.h"
#include "engine/animation/skeletal/graph/anim_graph.h"

using namespace engine;

namespace {

constexpr float kWalkSpeed = 0.6f;  // m/s: the game moves a walking doll at this speed

struct Gait {
  float walk, step;
  const char* clip;
};

TEST_F(DollClipTest, AWalkingFootStandsOnTheFloorAndMovesBackAtTheWalkSpeed) {
  const auto graph = Load<AnimGraph>("clips/Doll.graph");
  ASSERT_NE(graph, nullptr);
  const Rig& rig = Female();
  Animator& animator = *rig.animator;
  animator.SetController(graph);
  constexpr float kStep = 1.f / 240;
  struct Frame {
    doll::Sole sole[2];  // left, right
  };
  std::vector<Frame> frames;
  std::vector<std::size_t> downs;  // the frames at which a FootDown was raised
  animator.onEvent.Add([&](const AnimatorEvent& e) {
    if (e.event.name == "FootDown") downs.push_back(frames.size());
  });
  const glm::vec2 back = -kWalkSpeed * glm::vec2(rig.forward.x, rig.forward.z);
  for (const Gait& gait : {Gait{0, 1, "Doll_Walk_A"}, Gait{1, 1, "Doll_Walk_B"}, Gait{0, 0, "Doll_SmallStep_A"},
                           Gait{1, 0, "Doll_SmallStep_B"}}) {
    SCOPED_TRACE(gait.clip);
    const auto clip = Load<Clip>(std::string("clips/") + gait.clip);
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->loop && clip->HasRootMotion());
    const glm::vec3 pass = RootDelta(*clip, 0, clip->length);
    EXPECT_LT(glm::length(pass - kWalkSpeed * clip->length * rig.forward), 1e-3f) << "a pass's root motion";

    animator.SetFloat("fRandomWalk", gait.walk);
    animator.SetFloat("fStep", gait.step);
    animator.SetBool("bMove", true);
    animator.Play("Move");
    for (int i = 0; i < 240; ++i) animator.Advance(kStep);  // well past the fade in
    downs.clear(), frames.clear();
    const auto record = [&] { frames.push_back({{rig.SoleOf("Foot_L"), rig.SoleOf("Foot_R")}}); };
    record();
    const int count = static_cast<int>(std::ceil(2 * clip->length / kStep)) + 2;
    for (int i = 0; i < count; ++i) animator.Advance(kStep), record();
    ASSERT_GE(downs.size(), 4u) << "two FootDown events a pass";
    EXPECT_LE(downs.size(), 5u) << "two FootDown events a pass";

    // From a foot's landing to the other's, it stands: on the floor, moving back at the speed.
    float worstSpeed = 0, worstHeight = 0, meanSpeed = 0;
    int measured = 0, side = -1;
    for (std::size_t d = 0; d + 1 < downs.size(); ++d) {
      const Frame& landing = frames[downs[d]];
      const auto ahead = [&](int f) { return glm::dot(landing.sole[f].toe, rig.forward); };
      const int foot = ahead(0) > ahead(1) ? 0 : 1;  // the foot in front lands
      EXPECT_NE(foot, side) << "the feet take turns";
      side = foot;
      for (std::size_t f = downs[d]; f < downs[d + 1]; ++f) {
        const doll::Sole& now = frames[f].sole[foot];
        const doll::Sole& next = frames[f + 1].sole[foot];
        const bool onHeel = now.heel.y - doll::Sole::kHeel < now.toe.y - doll::Sole::kToe;
        const glm::vec3 moved = (onHeel ? next.heel - now.heel : next.toe - now.toe) / kStep;
        const glm::vec2 velocity(moved.x, moved.z);
        worstSpeed = std::max(worstSpeed, glm::length(velocity - back));
        worstHeight = std::max(worstHeight, std::abs(now.Lowest()));
        meanSpeed += glm::length(velocity), ++measured;
      }
    }
    EXPECT_LE(worstSpeed, 0.1f * kWalkSpeed) << "a standing foot slides";
    EXPECT_LE(worstHeight, 0.01f) << "a standing foot sinks or floats";
    fmt::print("{}: stance speed {:.3f} m/s on average, off by at most {:.1f} %; lowest point within {:.1f} mm of the floor\n",
               gait.clip, meanSpeed / static_cast<float>(std::max(measured, 1)), 100 * worstSpeed / kWalkSpeed, 1000 * worstHeight);
  }
}

}  // namespace
