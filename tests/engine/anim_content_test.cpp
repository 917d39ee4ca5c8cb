// The game's graphs as baked: the doll graph holds the parameters the characters set and reaches
// each state from the bools they set; the partner's holds the states it plays by name. Clips
// are stand-ins, as the real ones are authored apart.
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "anim_fixture.h"

using namespace engine;

namespace {

std::shared_ptr<const AnimGraph> BakedGraph(const std::string& name, std::vector<std::string>* clipsNamed = nullptr) {
  // The tests live in the build folder's bin/, the baked content beside it.
  const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  const auto file = build / "content" / "clips" / (name + ".graph.json");
  std::ifstream in(file);
  if (!in) throw std::runtime_error("no baked " + file.string() + " (build the content target)");
  const std::string text(std::istreambuf_iterator<char>(in), {});
  return ParseAnimGraph(text, name + ".graph.json", [&](const std::string& clip) {
    if (clipsNamed) clipsNamed->push_back(clip);
    return std::make_shared<const Clip>(ParseClip("length 1\nloop\n", clip + ".clip"));
  });
}

TEST(AnimContent, TheDollGraphReachesEachStateFromTheCharactersBools) {
  std::vector<std::string> clips;
  const auto graph = BakedGraph("Doll", &clips);
  for (const char* b : {"bMove", "bPose", "bSit", "bWin"}) {
    const int p = graph->FindParameter(b);
    ASSERT_GE(p, 0) << b;
    EXPECT_EQ(graph->parameters[static_cast<std::size_t>(p)].type, ParamType::Bool) << b;
  }
  for (const char* f : {"fIdle", "fStep", "fWin", "fRandomWalk", "fPose"}) {
    const int p = graph->FindParameter(f);
    ASSERT_GE(p, 0) << f;
    EXPECT_EQ(graph->parameters[static_cast<std::size_t>(p)].type, ParamType::Float) << f;
  }
  const AnimState& pose = graph->states[static_cast<std::size_t>(graph->FindState("Pose"))];
  ASSERT_EQ(pose.leafCount, 2);
  const auto leafClip = [&](int leaf) { return graph->clips[static_cast<std::size_t>(graph->leaves[static_cast<std::size_t>(leaf)])]->name; };
  EXPECT_NE(leafClip(pose.firstLeaf).find("pose1_converted"), std::string::npos);
  EXPECT_NE(leafClip(pose.firstLeaf + 1).find("pose2_converted"), std::string::npos);

  std::vector<const Clip*> stand(graph->clips.size());
  for (std::size_t i = 0; i < stand.size(); ++i) stand[i] = graph->clips[i].get();
  GraphPlayer player;
  GraphPlayer::Report report;
  player.Reset(*graph, report);
  const auto set = [&](std::string_view name, float v) { player.Params()[static_cast<std::size_t>(graph->FindParameter(name))] = v; };
  struct Step {
    float move, pose, sit, win;
    const char* state;
  };
  // Move, idle, pose, idle, sit, win, move again (which clears bWin), as the characters do.
  for (const Step& s : {Step{1, 0, 0, 0, "Move"}, Step{0, 0, 0, 0, "Idle"}, Step{0, 1, 0, 0, "Pose"}, Step{0, 0, 0, 0, "Idle"},
                        Step{0, 0, 1, 0, "Sit"}, Step{0, 0, 0, 1, "Win"}, Step{1, 0, 0, 0, "Move"}}) {
    set("bMove", s.move), set("bPose", s.pose), set("bSit", s.sit), set("bWin", s.win);
    for (int i = 0; i < 30; ++i) player.Advance(1.f / 61, stand, report);
    EXPECT_EQ(graph->states[static_cast<std::size_t>(player.CurrentState())].name, s.state);
    EXPECT_FLOAT_EQ(player.StateWeight(player.CurrentState()), 1);
  }
  // The walk: variant B in small steps plays only its own clip.
  set("fRandomWalk", 1), set("fStep", 0);
  player.Advance(1.f / 61, stand, report);
  ASSERT_EQ(report.playing.size(), 1u);
  EXPECT_EQ(graph->clips[static_cast<std::size_t>(report.playing[0].clip)]->name, "Doll_SmallStep_B");
}

TEST(AnimContent, ThePartnerGraphHoldsTheStatesItPlaysByName) {
  const auto graph = BakedGraph("Male");
  for (const char* s : {"Male_Idle", "Male_Cry", "Male_Happy", "Male_Hug"}) EXPECT_GE(graph->FindState(s), 0) << s;
  EXPECT_EQ(graph->states[static_cast<std::size_t>(graph->start)].name, "Male_Idle");
}

}  // namespace
