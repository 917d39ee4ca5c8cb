// Hook order and object lifetime, as game code relies on them.
#include <string>
#include <vector>

#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Checks when components get their hooks and how long objects and references to them live.
// Recorder appends a tagged entry to this shared journal from its hooks, and the tests build or
// change objects, run frames and compare the entries. Hooks caused by activation arrive within the
// call that shows or hides the object, while destruction waits for the end of the frame.
std::vector<std::string> journal;

struct Recorder : Component {
  std::string tag;
  explicit Recorder(std::string t) : tag(std::move(t)) {}
  void OnCreated() override { journal.push_back(tag + ".created"); }
  void OnEnabled() override { journal.push_back(tag + ".enabled"); }
  Routine OnFirstFrame() override {
    journal.push_back(tag + ".first");
    co_return;
  }
  void OnFixedStep() override {
    // Logs the first step alone but counts them all, so a test can run several frames and still
    // compare the whole journal. OnFrame does the same.
    if (!fixed++) journal.push_back(tag + ".fixed");
  }
  void OnFrame() override {
    if (!frames++) journal.push_back(tag + ".frame");
  }
  void OnDisabled() override { journal.push_back(tag + ".disabled"); }
  void OnDestroyed() override { journal.push_back(tag + ".destroyed"); }
  int fixed = 0, frames = 0;
};

struct Plain : Component {};

class SceneHooks : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The journal outlives a test, so entries left from an earlier one would spoil the
    // comparisons.
    journal.clear();
  }
};

}  // namespace

TEST_F(SceneHooks, CreationWaitsForTheWholeSceneThenRunsInBuildOrder) {
  E().Scenes().Register({"Salon", nullptr, [](SceneId) {
                           auto& a = CreateObject("A");
                           a.AddComponent<Recorder>("a");
                           journal.push_back("built a");
                           auto& b = CreateObject("B", &a);
                           b.AddComponent<Recorder>("b");
                           journal.push_back("built b");
                         }});
  E().Scenes().LoadNow("Salon");
  // Both objects are built before a hook runs, and both components are created before either is
  // enabled, so OnEnabled can rely on the rest of the scene having had OnCreated.
  EXPECT_EQ(journal, (std::vector<std::string>{"built a", "built b", "a.created", "b.created",
                                               "a.enabled", "b.enabled"}));
  journal.clear();
  // Two frames make 2/61 s, about 0.033 s, enough for a fixed step to fall in the second; that is
  // why the fixed entries come last.
  Frames(2);
  // First frames come before any fixed step or frame (the first 1/61 s holds no fixed step).
  EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "b.first", "a.frame", "b.frame",
                                               "a.fixed", "b.fixed"}));
}

TEST_F(SceneHooks, HiddenFromTheStartGetsNothingUntilShown) {
  SceneObject* hidden = nullptr;
  {
    World::BuildScope scope(W());
    hidden = &CreateObject("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>("h");
  }
  Frames(3);
  EXPECT_TRUE(journal.empty());
  hidden->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"h.created", "h.enabled"}));
  Frames(1);
  EXPECT_EQ(journal.back(), "h.frame");
}

TEST_F(SceneHooks, ChildOfInactiveParentWakesWithTheParent) {
  auto& parent = CreateObject("P");
  // Hidden before the child exists, so the child's component has not been active and its OnCreated
  // is still owed when the parent is shown.
  parent.SetActive(false);
  auto& child = CreateObject("C", &parent);
  child.AddComponent<Recorder>("c");
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.created", "c.enabled"}));
  parent.SetActive(false);
  EXPECT_EQ(journal.back(), "c.disabled");
}

TEST_F(SceneHooks, DestructionTakesEffectAtTheEndOfTheFrame) {
  auto& o = CreateObject("Doomed");
  auto& r = o.AddComponent<Recorder>("d");
  auto& child = CreateObject("Kid", &o);
  // Both references are taken before Destroy. The child is not destroyed by name, so its reference
  // going empty shows that it went with its parent.
  Ref<Recorder> ref(&r);
  Ref<SceneObject> kid(&child);
  Destroy(o);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  EXPECT_TRUE(o.IsDestroying());
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(kid);
  EXPECT_THROW(ref.Get(), MissingReference);
  EXPECT_EQ(journal.back(), "d.destroyed");
  EXPECT_EQ(W().FindByName("Doomed"), nullptr);
}

TEST_F(SceneHooks, SlotsAreReusedWithoutReviving) {
  auto& first = CreateObject("First");
  Ref<SceneObject> old(&first);
  Destroy(first);
  Frames(1);
  // Made after the frame that freed the first object, so it may take over the same slot. The old
  // reference must stay empty and not lead to the newcomer.
  auto& second = CreateObject("Second");
  EXPECT_FALSE(old);
  EXPECT_NE(old.TryGet(), &second);
}

TEST_F(SceneHooks, AnExceptionEndsOnlyThatCall) {
  struct Throws : Component {
    int calls = 0;
    void OnFrame() override {
      ++calls;
      throw std::runtime_error("boom");
    }
  };
  auto& o = CreateObject("Bad");
  auto& t = o.AddComponent<Throws>();
  // Added after Throws, so it runs later in the same frame and would miss its turn if the
  // exception escaped.
  auto& r = o.AddComponent<Recorder>("after");
  log::Capture capture;
  // One throw in each of two frames: a component that throws is called again in the next frame.
  expectedErrors = 2;
  Frames(2);
  EXPECT_EQ(t.calls, 2);
  EXPECT_EQ(r.frames, 2) << "the next component still runs";
  EXPECT_TRUE(capture.Contains("Bad/Throws OnFrame: uncaught error: boom"));
}

TEST_F(SceneHooks, ObjectsWithoutPerFrameHooksAreNotVisited) {
  for (int i = 0; i < 100; ++i) CreateObject("o").AddComponent<Plain>();
  auto& r = CreateObject("r").AddComponent<Recorder>("r");
  Frames(1);
  EXPECT_EQ(r.frames, 1);
  EXPECT_EQ(detail::HooksOf<Plain>(), 0u);
  // The mask holds just the hooks that need a visit during frames; Recorder also overrides
  // OnCreated, OnEnabled, OnDisabled and OnDestroyed, and they add nothing to it.
  EXPECT_EQ(detail::HooksOf<Recorder>(), kHookFirstFrame | kHookFixedStep | kHookFrame);
}

TEST_F(SceneHooks, FindsLookInBuildOrderAndRespectInactive) {
  auto& a = CreateObject("A");
  a.AddComponent<Plain>();
  auto& b = CreateObject("B");
  auto& pb = b.AddComponent<Plain>();
  a.SetActive(false);
  // A was built first but is inactive, so the plain search passes over it to B; passing true lets
  // A count again.
  EXPECT_EQ(W().FindFirst<Plain>(), &pb);
  EXPECT_EQ(W().FindFirst<Plain>(true), a.GetComponent<Plain>());
  auto& c = CreateObject("C", &b);
  EXPECT_EQ(W().FindByPath("B/C"), &c);
  EXPECT_EQ(c.DebugPath(), "B/C");
}

TEST_F(SceneHooks, SetParentRefusesCyclesAndKeepsWorldPlacement) {
  auto& p = CreateObject("P");
  p.GetTransform().SetLocalPosition({1, 2, 3});
  p.GetTransform().SetLocalEulerAngles({0, 90, 0});
  auto& c = CreateObject("C");
  c.GetTransform().SetPosition({1, 2, 4});
  c.SetParent(&p);
  EXPECT_NEAR(glm::distance(c.GetTransform().Position(), glm::vec3(1, 2, 4)), 0, 1e-5);
  // The child lies (0, 0, 1) from the parent in the world. The parent is turned 90 degrees about
  // y, which carries its local (-1, 0, 0) onto that offset.
  EXPECT_NEAR(glm::distance(c.GetTransform().LocalPosition(), glm::vec3(-1, 0, 0)), 0, 1e-5);
  // C already hangs under P, so this would close a loop. The refused call leaves P usable as the
  // parent for the steps below.
  EXPECT_THROW(p.SetParent(&c), std::invalid_argument);

  // Moved after its siblings, under the same parent and in the same place.
  auto& d = CreateObject("D", &p);
  c.SetAsLastSibling();
  EXPECT_EQ(p.Children(), (std::vector<SceneObject*>{&d, &c}));
  EXPECT_NEAR(glm::distance(c.GetTransform().Position(), glm::vec3(1, 2, 4)), 0, 1e-5);
}
