// The four singleton kinds: where an instance comes from and what a second copy does.
#include "foundation/singletons/project_singleton.h"
#include "foundation/singletons/singleton.h"
#include "foundation/singletons/singleton_component.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {
struct Shell : Singleton<Shell> {};
struct Tracker : Kestal::Core::SingletonComponent<Tracker> {};
// A plain struct: this kind of singleton needs neither a component nor a scene object.
struct Profile {
  int gold = 500;
};
}  // namespace

class Singletons : public EngineTest {};

TEST_F(Singletons, ASecondSceneSingletonDestroysItsObjectAndTheFirstIsFoundAgain) {
  {
    // Both components exist before either creation hook runs, so the hooks meet a rival that is
    // already in the scene.
    World::BuildScope scope(W());
    CreateObject("First").AddComponent<Shell>();
    CreateObject("Second").AddComponent<Shell>();
  }
  // Destruction takes effect with the frame, so the lookup by name has to wait for it.
  Frames(1);
  EXPECT_EQ(W().FindByName("Second"), nullptr);
  ASSERT_NE(Shell::Instance(), nullptr);
  EXPECT_EQ(Shell::Instance()->Owner().Name(), "First");
}

TEST_F(Singletons, ASceneSingletonReadBeforeItsCreationHookStays) {
  World::BuildScope scope(W());
  auto& shell = CreateObject("Early").AddComponent<Shell>();
  EXPECT_EQ(Shell::Instance(), &shell) << "found before its hook ran";
  // The scope closes here; the hook sees itself recorded and keeps its object.
}

TEST_F(Singletons, ASceneSingletonIsNeverCreatedAndIgnoresInactiveObjects) {
  EXPECT_EQ(Shell::Instance(), nullptr);
  auto& o = CreateObject("Hidden");
  o.SetActive(false);
  o.AddComponent<Shell>();
  EXPECT_EQ(Shell::Instance(), nullptr);
  // The one object is "Hidden" itself: neither Instance call made another.
  EXPECT_EQ(W().ObjectCount(), 1u);
}

TEST_F(Singletons, AServiceSingletonIsMadeOnceWhenMissingAndFoundWhenInactive) {
  Tracker& made = Tracker::Instance();
  EXPECT_EQ(made.Owner().Name(), "Tracker");
  EXPECT_EQ(&Tracker::Instance(), &made);
  EXPECT_EQ(W().ObjectCount(), 1u);
  // With the first instance gone, the next call has to search again and cannot answer from what it
  // had recorded.
  Destroy(made.Owner());
  Frames(1);
  auto& hidden = CreateObject("Sleeping");
  hidden.SetActive(false);
  auto& asleep = hidden.AddComponent<Tracker>();
  // Unlike the scene singleton, this search covers inactive objects. Had it missed the sleeping
  // one, a new instance would have been made and the addresses would differ.
  EXPECT_EQ(&Tracker::Instance(), &asleep);
}

TEST_F(Singletons, AServiceSingletonCopyDestroysItsOwnObject) {
  Tracker& first = Tracker::Instance();
  // The instance obtained first stays, and the later copy takes its whole object with it.
  CreateObject("Copy").AddComponent<Tracker>();
  Frames(1);
  EXPECT_EQ(W().FindByName("Copy"), nullptr);
  EXPECT_EQ(&Tracker::Instance(), &first);
}

TEST(ProjectSingletonTest, AssigningNullGivesAFreshObject) {
  // Lives outside the engine, so no fixture resets it. Assigning null drops the changed object,
  // and the next read builds one with the default 500.
  ProjectSingleton<Profile>::Instance().gold = 7;
  EXPECT_EQ(ProjectSingleton<Profile>::Instance().gold, 7);
  ProjectSingleton<Profile>::SetInstance(nullptr);
  EXPECT_EQ(ProjectSingleton<Profile>::Instance().gold, 500);
}
