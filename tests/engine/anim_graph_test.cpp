// Graphs and clips through the asset store, graph files that are wrong, and parameters the graph
// does not have.
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/animation/skeletal/anim_loaders.h"
#include "engine/assets/asset_store.h"
#include "support/content_root.h"

using namespace engine;

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The name must stay Walk_A: GraphOf matches clips by it, and the graphs below ask for it.
constexpr const char* kWalk = "clip Walk_A\nlength 1\nloop\nkey 0\n  Hips turn 0 5 0\n";

TEST_F(AnimTest, GraphsLoadWithTheirClipsOrFailNamingTheClipAndItsFile) {
  ContentRoot content;
  content.Write("clips/Walk_A.clip", kWalk);
  // The third line gives turn two numbers instead of three. This file has no catalogue entry, yet
  // Bad.graph is expected to reach it, so a graph's clips are found without one.
  content.Write("clips/Broken.clip", "length 1\nkey 0\n  Hips turn 1 2\n");
  // Stops inside the open quote of the second state's clip; each graph adds its own name and
  // closes the JSON. The first state stays valid, so a failure has to point at states[1].
  const std::string states = R"("states": [{"name": "Walk", "clip": "Walk_A"}, {"name": "Other", "clip": ")";
  content.Write("clips/Good.graph.json", "{" + states + R"(Walk_A"}]})");
  content.Write("clips/Gap.graph.json", "{" + states + R"(Doll_pose1_converted"}]})");
  content.Write("clips/Bad.graph.json", "{" + states + R"(Broken"}]})");
  content.WriteCatalogue({{"clips/Walk_A", "", "clips/Walk_A.clip", "file", {}},
                          {"clips/Good.graph", "", "clips/Good.graph.json", "file", {}},
                          {"clips/Gap.graph", "", "clips/Gap.graph.json", "file", {}},
                          {"clips/Bad.graph", "", "clips/Bad.graph.json", "file", {}}});
  E().Assets().SetRoot(content.Path());
  RegisterAnimationLoaders(E().Assets());

  auto clip = E().Assets().LoadAsync<Clip>("clips/Walk_A");
  auto good = E().Assets().LoadAsync<AnimGraph>("clips/Good.graph");
  auto gap = E().Assets().LoadAsync<AnimGraph>("clips/Gap.graph");
  auto bad = E().Assets().LoadAsync<AnimGraph>("clips/Bad.graph");
  // The loads are asynchronous; this one frame is expected to finish all four, so the handles are
  // read only after it.
  Frames(1);
  ASSERT_EQ(clip.Status(), AssetStatus::Succeeded) << clip.Error();
  EXPECT_EQ(clip.Result()->name, "Walk_A");
  ASSERT_EQ(good.Status(), AssetStatus::Succeeded) << good.Error();
  EXPECT_EQ(good.Result()->clips.size(), 1u);  // named twice, read once
  EXPECT_EQ(good.Result()->states[1].name, "Other");

  // The error has to lead from the graph file to the place in its JSON, then to the clip's name
  // and the path that was tried.
  ASSERT_EQ(gap.Status(), AssetStatus::Failed);
  EXPECT_TRUE(Has(gap.Error(), "clips/Gap.graph.json")) << gap.Error();
  EXPECT_TRUE(Has(gap.Error(), "states[1].clip")) << gap.Error();
  EXPECT_TRUE(Has(gap.Error(), "\"Doll_pose1_converted\"")) << gap.Error();
  EXPECT_TRUE(Has(gap.Error(), "clips/Doll_pose1_converted.clip")) << gap.Error();
  ASSERT_EQ(bad.Status(), AssetStatus::Failed);
  EXPECT_TRUE(Has(bad.Error(), "clips/Broken.clip:3: \"turn\" needs three numbers")) << bad.Error();
}

// Each case adds one mistake to an otherwise valid graph, so the message can only be about that
// mistake. The clip lookup answers any name with the same clip and so cannot fail here.
TEST(AnimGraphFile, MistakesNameTheirPlace) {
  const auto clip = AnimTest::ClipOf(kWalk);
  struct Case {
    const char* body;  // after "states", inside the top object
    const char* says;
  };
  // Has no outer braces, as the loop adds them; that is why each body begins with a comma.
  const std::string walk = R"("states": [{"name": "Walk", "clip": "Walk_A"}])";
  const Case cases[] = {
      {R"(, "transitions": [{"from": "*", "to": "Run", "when": ["bGo"]}])", "transitions[0].to: there is no state \"Run\""},
      {R"(, "transitions": [{"from": "*", "to": "Walk", "when": ["bGo"]}])", "transitions[0].when[0]: \"bGo\": there is no parameter"},
      {R"(, "parameters": {"bGo": false}, "transitions": [{"from": "*", "to": "Walk", "when": ["bGo > 1"]}])",
       "a bool parameter is tested as"},
      {R"(, "parameters": {"fX": 0}, "transitions": [{"from": "*", "to": "Walk", "when": ["fX"]}])",
       "a float parameter is tested with > or <"},
      {R"(, "transitions": [{"from": "*", "to": "Walk", "fdae": 0.2}])", "transitions[0].fdae: unknown member"},
      {R"(, "transitions": [{"from": "*", "to": "Walk"}])", "transitions[0]: a transition needs a condition or an exit time"},
      {R"(, "start": "Run")", "start: there is no state \"Run\""},
      {R"(, "parameters": {"bGo": "yes"})", "parameters.bGo: expected true, false, a number or \"trigger\""},
  };
  for (const Case& c : cases) {
    try {
      ParseAnimGraph("{" + walk + c.body + "}", "x.graph.json", [&](const std::string&) { return clip; });
      // Not fatal, so the remaining cases still run. An exception other than json::Error is not
      // caught below and fails the whole test.
      ADD_FAILURE() << "accepted: " << c.body;
    } catch (const json::Error& e) {
      EXPECT_TRUE(Has(e.what(), "x.graph.json")) << e.what();
      EXPECT_TRUE(Has(e.what(), c.says)) << e.what();
    }
  }
  // Pairs of what goes between the brackets of "states" and what the error must say. The last pair
  // holds two states, which works because the text is pasted in as it is. In the first, thresholds
  // of 1 and 1 show that equal values do not count as rising.
  const char* blends[][2] = {
      {R"({"name": "T", "blend": {"by": "fX", "children": [{"at": 1, "clip": "Walk_A"}, {"at": 1, "clip": "Walk_A"}]}})",
       "states[0].blend.children[1].at: thresholds must rise"},
      {R"({"name": "T", "blend": {"by": "bGo", "children": [{"at": 0, "clip": "Walk_A"}]}})",
       "states[0].blend.by: \"bGo\" is not a float parameter"},
      {R"({"name": "T", "clip": "Walk_A", "blend": {}})", "states[0]: expected one of \"clip\" and \"blend\""},
      {R"({"name": "T", "clip": "Walk_A"}, {"name": "T", "clip": "Walk_A"})", "states[1].name: \"T\" is named twice"},
  };
  for (const auto& [states, says] : blends) {
    try {
      // Both parameters are declared, so "bGo" is turned down as a blend's input for being a bool
      // and not for being absent.
      ParseAnimGraph(std::string(R"({"parameters": {"fX": 0, "bGo": false}, "states": [)") + states + "]}", "x.graph.json",
                     [&](const std::string&) { return clip; });
      ADD_FAILURE() << "accepted: " << states;
    } catch (const json::Error& e) {
      EXPECT_TRUE(Has(e.what(), says)) << e.what();
    }
  }
}

TEST_F(AnimTest, AParameterTheGraphLacksIsIgnoredWithOneWarning) {
  Animator& a = AnimatorOn(NestedRig(*TestSkeleton()),
                           GraphOf(R"({"parameters": {"fIdle": 0, "bMove": false}, "states": [{"name": "Walk", "clip": "Walk_A"}]})",
                                   {ClipOf(kWalk)}));
  // Must exist before the calls below, whose warnings it counts.
  log::Capture capture;
  // The misspelt name is set three times, as a game would each frame, and may warn only once.
  for (int i = 0; i < 3; ++i) a.SetFloat("fIdel", 2);
  // This parameter exists but is a bool, so the value is refused with a different warning and
  // bMove keeps its default of false.
  a.SetFloat("bMove", 1);
  EXPECT_EQ(capture.Count("has no parameter \"fIdel\""), 1u) << capture.All();
  EXPECT_TRUE(capture.Contains("\"bMove\" of test.graph.json is a bool parameter, not for SetFloat")) << capture.All();
  EXPECT_FALSE(a.GetBool("bMove"));
  a.SetFloat("fIdle", 2);
  EXPECT_FLOAT_EQ(a.GetFloat("fIdle"), 2);
  // Values set before any controller wait for the first one.
  Animator& early = NestedRig(*TestSkeleton(), "Early").AddComponent<Animator>();
  // There is no graph yet to check the name against, so the value has to be kept until one
  // arrives.
  early.SetBool("bMove", true);
  // The graph's own default for bMove is false, so reading true afterwards proves that the early
  // value was carried over and not reset.
  early.SetController(a.Graph());
  EXPECT_TRUE(early.GetBool("bMove"));
}

}  // namespace
