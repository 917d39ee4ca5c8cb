// ActiveList: a cached FindAll must change exactly when the world does.
#include <functional>
#include <vector>

#include "engine/scene/active_list.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Puts one ActiveList through a chain of changes to the world and compares it with a fresh search
// after each. The first Get fills the list before the changes start, so a change it fails to
// notice shows up as a stale result.
struct Marker : Component {};

// The answer to compare with: a new search, less the markers that are hidden or disabled.
// Comparing vectors checks order as well as membership.
std::vector<Marker*> Fresh(const World& world) {
  std::vector<Marker*> all;
  world.FindAll(all);
  std::erase_if(all, [](const Marker* m) { return !m->IsActiveAndEnabled(); });
  return all;
}

class ActiveListTest : public EngineTest {};

TEST_F(ActiveListTest, FollowsShowingHidingEnablingAndDestroying) {
  World& world = W();
  ActiveList<Marker> list;
  SceneObject& a = CreateObject("a");
  SceneObject& b = CreateObject("b");
  SceneObject& child = CreateObject("child", &b);
  Marker& ma = a.AddComponent<Marker>();
  Marker& mb = b.AddComponent<Marker>();
  Marker& mc = child.AddComponent<Marker>();
  EXPECT_EQ(list.Get(world), (std::vector<Marker*>{&ma, &mb, &mc}));

  const std::vector<std::function<void()>> changes = {
      [&] { b.SetActive(false); },        // hides b and its child
      [&] { b.SetActive(true); },
      [&] { ma.SetEnabled(false); },
      [&] { ma.SetEnabled(true); },
      [&] { Destroy(&mc); },                // gone at once, though freed at the frame's end
      [&] { child.AddComponent<Marker>(); },
      [&] { Destroy(&a); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    // Checked before and after a frame, since a destroyed marker leaves the list first and its
    // memory is freed later.
    EXPECT_EQ(list.Get(world), Fresh(world)) << "after change " << i;
    Frames();
    EXPECT_EQ(list.Get(world), Fresh(world)) << "a frame after change " << i;
  }
}

}  // namespace
