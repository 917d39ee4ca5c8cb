// The event bus and listener lists under listeners that come, go and raise during delivery.
#include <string>
#include <vector>

#include "engine/events/event_bus.h"
#include "engine/events/listener_list.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

struct Ping {
  int value = 0;
};

// Shared by every Ear and outlives a single test, so SetUp empties it before each one.
std::vector<std::string> heard;

// Registers itself on creation, then logs tag and value before running `also`. That order puts an
// ear's own entry ahead of whatever a nested raise inside `also` adds.
struct Ear : Component {
  std::string tag;
  std::function<void(const Ping&)> also;
  explicit Ear(std::string t) : tag(std::move(t)) {}
  void OnCreated() override { Bus::Listen<Ping>(this); }
  void OnBusEvent(const Ping& p) {
    heard.push_back(tag + std::to_string(p.value));
    if (also) also(p);
  }
};

class Events : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    heard.clear();
  }
  Ear& MakeEar(const std::string& tag) { return CreateObject(tag).AddComponent<Ear>(tag); }
};

}  // namespace

TEST_F(Events, NewestListenerHearsFirst) {
  MakeEar("a");
  MakeEar("b");
  MakeEar("c");
  Bus::Raise(Ping{1});
  EXPECT_EQ(heard, (std::vector<std::string>{"c1", "b1", "a1"}));
}

TEST_F(Events, DeliverySurvivesListenersThatComeGoAndRaise) {
  Ear& a = MakeEar("a");
  Ear& b = MakeEar("b");
  Ear& c = MakeEar("c");
  // c (heard first) removes a, adds d, and raises again once.
  c.also = [&](const Ping& p) {
    // Ping 2 reaches c again from inside this handler; without the check it would raise without
    // end.
    if (p.value != 1) return;
    Bus::Unlisten<Ping>(&a);
    MakeEar("d");
    Bus::Raise(Ping{2});
  };
  Bus::Raise(Ping{1});
  // The nested Ping 2 runs to its end inside c's turn, so d2, c2 and b2 come before b1. By then a
  // is off the list, and d, added during Ping 1, hears only Ping 2.
  EXPECT_EQ(heard, (std::vector<std::string>{"c1", "d2", "c2", "b2", "b1"}));
  heard.clear();
  Bus::Raise(Ping{3});
  EXPECT_EQ(heard, (std::vector<std::string>{"d3", "c3", "b3"}));
  (void)b;
}

TEST_F(Events, AFreedListenerIsNeverCalled) {
  Ear& a = MakeEar("a");
  Ear& b = MakeEar("b");
  b.also = [&](const Ping& p) {
    if (p.value == 1) Destroy(a.Owner());
  };
  Bus::Raise(Ping{1});
  Frames(1);  // a is freed at the end of this frame
  heard.clear();
  Bus::Raise(Ping{2});
  EXPECT_EQ(heard, (std::vector<std::string>{"b2"}));
  // Nothing called Unlisten for a: its entry went with the component.
  EXPECT_EQ(Bus::ListenerCount<Ping>(), 1u);
}

TEST_F(Events, AThrowingListenerDoesNotStopTheOthers) {
  MakeEar("a");
  Ear& b = MakeEar("b");
  b.also = [](const Ping&) { throw std::runtime_error("deaf"); };
  expectedErrors = 1;
  Bus::Raise(Ping{1});
  EXPECT_EQ(heard, (std::vector<std::string>{"b1", "a1"}));
}

TEST_F(Events, ListenerListsRaiseInOrderAndDropFreedOwners) {
  Listeners<int> list;
  std::vector<int> got;
  auto& owner = CreateObject("Owner");
  list.Add([&](int v) { got.push_back(v); });
  // Tied to owner, so this entry goes when owner is freed; the other two have none.
  list.Add(&owner, [&](int v) { got.push_back(v * 10); });
  ListenerId late{};
  list.Add([&](int v) {
    got.push_back(v * 100);
    // The id doubles as a flag: once set, the second raise adds no further listener.
    if (!late.value) late = list.Add([&](int x) { got.push_back(-x); });  // not called now
  });
  list.Raise(1);
  EXPECT_EQ(got, (std::vector<int>{1, 10, 100}));
  Destroy(owner);
  Frames(1);
  got.clear();
  list.Raise(2);
  EXPECT_EQ(got, (std::vector<int>{2, 200, -2}));
  list.Remove(late);
  // Four were added; one went with its owner and one was removed by id.
  EXPECT_EQ(list.Count(), 2u);
}
