// Both update paths give the same rig: random hierarchies whose parents come first, driven by
// random scales, offsets, rotations, drags and whole animated poses, compared matrix by matrix.
#include "body/bone_rig_fixture.h"

namespace {

// The two ways the job manager can schedule its work, switched by useTwoPhaseJobs. Both must match
// the single-threaded result.
enum class JobForm { Full, TwoPhase };

// Keeps two rigs built from one description, one updated by jobs and one single-threaded. Changes
// go through Both, a frame runs both updates, and ExpectSame compares the outcome.
class BonePathsAgree : public BoneRigTest, public ::testing::WithParamInterface<JobForm> {
 protected:
  // Applies the same change to bone k of both rigs.
  template <class F>
  void Both(int k, F&& f) {
    f(*jobs_.bones[k]);
    f(*single_.bones[k]);
  }
  void Build(engine::Random& r, int n) {
    const auto desc = RandomBones(r, n);
    auto& a = W().CreateObject("Jobs");
    auto& b = W().CreateObject("Single");
    const glm::vec3 at(r.Range(-3.f, 3.f), 0, r.Range(-3.f, 3.f));
    const glm::quat facing = RandomRotation(r);
    // Both roots get the same place and facing, so world matrices can be compared directly without
    // removing a root offset.
    for (auto* o : {&a, &b}) {
      o->GetTransform().SetPosition(at);
      o->GetTransform().SetRotation(facing);
    }
    jobs_ = BuildFlatRig(a, desc, true);
    single_ = BuildFlatRig(b, desc, false);
    Frames(1);
    // The flag belongs to the live job manager, not to a rig, so Build sets it each time, after
    // the first frame.
    ScalableBoneJobManager::Live()->useTwoPhaseJobs = GetParam() == JobForm::TwoPhase;
  }
  // An ASSERT leaves this helper but not its caller, which has to check for failure itself.
  void ExpectSame(const char* when) {
    for (std::size_t k = 0; k < jobs_.bones.size(); ++k) {
      const glm::mat4& a = jobs_.bones[k]->GetTransform().LocalToWorld();
      const glm::mat4& b = single_.bones[k]->GetTransform().LocalToWorld();
      float worst = 0;
      // Takes the largest distance between matching columns, so a wrong axis, scale or position
      // each count against the same limit.
      for (int c = 0; c < 4; ++c) worst = std::max(worst, glm::length(a[c] - b[c]));
      ASSERT_LT(worst, 2e-4f) << when << ": bone " << k;
    }
  }
  FlatRig jobs_, single_;
};

TEST_P(BonePathsAgree, UnderRandomScalesOffsetsRotationsAndDrags) {
  // Fixed seeds make a failure repeatable; the message names the seed and frame.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    engine::Random r(seed);
    const int n = r.Range(2, 40);
    Build(r, n);
    for (int frame = 0; frame < 12; ++frame) {
      for (int k = 0; k < n; ++k) {
        // Values above 3 leave the bone alone, so frames mix changed and unchanged bones. That mix
        // exercises how a change passes from a parent to children that had none of their own.
        const int what = r.Range(0, 10);
        if (what == 0) {
          // The numbers are drawn before Both is called. Drawing inside the lambda would run once
          // per rig and give the two rigs different values.
          const glm::vec3 s(r.Range(0.5f, 2.f), r.Range(0.5f, 2.f), r.Range(0.5f, 2.f));
          Both(k, [&](engine::SceneObject& o) { o.GetTransform().SetLocalScale(s); });
        } else if (what == 1) {
          const glm::vec3 d(r.Range(-.2f, .2f), r.Range(-.2f, .2f), r.Range(-.2f, .2f));
          Both(k,
               [&](engine::SceneObject& o) { o.GetComponent<ScalableBone>()->positionOffset = d; });
        } else if (what == 2) {
          const glm::quat q = RandomRotation(r);
          Both(k, [&](engine::SceneObject& o) { o.GetTransform().SetLocalRotation(q); });
        } else if (what == 3 && r.Range(0, 3) == 0) {
          const glm::vec3 p(r.Range(-2.f, 2.f), r.Range(0.f, 3.f), r.Range(-2.f, 2.f));
          const glm::quat q = RandomRotation(r);
          Both(k, [&](engine::SceneObject& o) {
            // A drag goes through the ScalableBone rather than its transform; a position written
            // to the transform would be replaced by the followed one.
            o.GetComponent<ScalableBone>()->SetPosition(p);
            o.GetComponent<ScalableBone>()->SetRotation(q);
          });
        }
      }
      Frames(1);
      ExpectSame(("seed " + std::to_string(seed) + ", frame " + std::to_string(frame)).c_str());
      // Stops at the first mismatch, as later frames would just carry the same error on.
      if (HasFatalFailure()) return;
    }
    // Both rigs are removed before the next seed builds new ones under the same names.
    engine::Destroy(jobs_.bones[0]->GetWorld().FindByName("Jobs"));
    engine::Destroy(single_.bones[0]->GetWorld().FindByName("Single"));
    Frames(1);
  }
}

// What an animator does: every bone's pose relative to root written each frame. The rig keeps the
// animated rotations and takes its positions from the parents.
TEST_P(BonePathsAgree, AnimatedRigKeepsItsRotationsAndFollowsItsParents) {
  engine::Random r(42);
  const int n = 24;
  Build(r, n);
  std::vector<glm::vec3> rest;
  // The rest positions are taken once, before the animation, so that the sway of up to 0.05 stays
  // around them and does not add up over the frames.
  for (auto* o : jobs_.bones) rest.push_back(o->GetTransform().LocalPosition());
  for (int frame = 0; frame < 8; ++frame) {
    std::vector<glm::quat> written;
    for (int k = 0; k < n; ++k) {
      const glm::quat q = RandomRotation(r);
      const glm::vec3 p = rest[static_cast<std::size_t>(k)] + glm::vec3(r.Range(-.05f, .05f), 0, 0);
      written.push_back(q);
      Both(k, [&](engine::SceneObject& o) {
        o.GetTransform().SetLocalRotation(q);
        o.GetTransform().SetLocalPosition(p);
      });
      if (k % 5 == 0) {
        // Bones 0, 5, 10, 15 and 20 cycle through scales 1, 1.1 and 1.2, so parents change size
        // while the poses are being written.
        const glm::vec3 s(1.f + 0.1f * static_cast<float>(frame % 3));
        Both(k, [&](engine::SceneObject& o) { o.GetTransform().SetLocalScale(s); });
      }
    }
    Frames(1);
    ExpectSame(("frame " + std::to_string(frame)).c_str());
    for (int k = 0; k < n; ++k) {
      engine::Transform& t = jobs_.bones[static_cast<std::size_t>(k)]->GetTransform();
      // Checking the job rig is enough here, because ExpectSame has just tied the single-threaded
      // rig to it.
      ExpectSameRotation(t.LocalRotation(), written[static_cast<std::size_t>(k)]);
      ScalableBone& b = *jobs_.bones[static_cast<std::size_t>(k)]->GetComponent<ScalableBone>();
      // A bone without a parent has nothing to follow and keeps the position written to it.
      if (b.ParentBone()) ExpectNear(t.Position(), Followed(b));
    }
    // Checks for non-fatal failures too, so an expectation missed in the bone loop also ends the
    // run.
    if (HasFailure()) return;
  }
}

// Runs the tests above once per job form and gives the runs readable names.
INSTANTIATE_TEST_SUITE_P(Forms, BonePathsAgree, ::testing::Values(JobForm::Full, JobForm::TwoPhase),
                         [](const auto& p) {
                           return p.param == JobForm::Full ? "FullJob" : "TwoPhaseJobs";
                         });

}  // namespace
