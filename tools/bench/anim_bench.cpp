// Skeletal animation: sampling a clip and deriving the hierarchy for many rigs of the doll
// skeleton, and whole engine frames of animators writing to their bones. Reports the time per
// joint (sec_per_joint: 12n is 12 ns), which must stay flat from 6 to 600 rigs, and the
// allocations a warm frame makes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "alloc_counter.h"
#include "engine/animation/skeletal/graph/anim_graph_file.h"
#include "engine/animation/skeletal/animator.h"
#include "engine/animation/skeletal/clip/clip_sample.h"
#include "engine/animation/skeletal/clip/clip_text.h"
#include "engine/animation/skeletal/pose/pose_ops.h"
#include "engine/animation/skeletal/pose/skeleton_sources.h"
#include "engine/core/log.h"
#include "engine/engine.h"

using namespace engine;

namespace {

// Read and parsed on the first call, then shared by every benchmark and rig in the process. A
// missing file throws instead of timing an empty skeleton.
std::shared_ptr<const Skeleton> DollSkeleton() {
  static const std::shared_ptr<const Skeleton> skeleton = [] {
    const std::string file = std::string(STRUT_CONTENT_SOURCE) + "/models/skeleton.json";
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    return std::make_shared<const Skeleton>(SkeletonFromJson(text, file));
  }();
  return skeleton;
}

// A walk that turns every joint and moves the hips, with root motion: the most a clip asks.
std::shared_ptr<const Clip> Walk(const char* name, float swing) {
  // The clip is written as text and parsed. Joint keys fall at 0, 0.275, 0.55 and 0.825, with
  // angles that vary by joint and key so that neighbours differ; only joint 0 also moves. The root
  // is keyed at the two ends alone and travels 1.3 over the clip.
  const Skeleton& s = *DollSkeleton();
  std::string text = fmt::format("clip {}\nlength 1.1\nloop\n", name);
  for (int k = 0; k < 4; ++k) {
    text += fmt::format("key {}\n", 0.275 * k);
    if (k == 0) text += "  root 0 0 0\n";
    for (std::size_t j = 0; j < s.Size(); ++j) {
      const float a = swing * std::sin(0.7f * static_cast<float>(j) + 1.6f * static_cast<float>(k));
      text += fmt::format("  {} turn {} {} {}{}\n", s.Name(j), a, 0.5f * a, -0.3f * a,
                          j == 0 ? fmt::format(" move 0 {} 0", 0.01f * a) : std::string());
    }
  }
  text += "key 1.1\n  root 0 0 1.3\nevent 0.3 FootDown\nevent 0.85 FootDown\n";
  return std::make_shared<const Clip>(ParseClip(text, std::string(name) + ".clip"));
}

void BM_SampleWithHierarchy(benchmark::State& state) {
  const auto skeleton = DollSkeleton();
  const auto clip = Walk("Walk_A", 25);
  ClipBinding binding;
  // Bound once, outside the timed loop, and shared by all rigs, so the figure covers sampling and
  // hierarchy only.
  BindClip(*clip, *skeleton, binding);
  const auto rigs = static_cast<std::size_t>(state.range(0));
  const std::size_t n = skeleton->Size();
  // All rigs lie end to end in one array, rig r owning the n joints from r * n: with 24 joints,
  // rig 2 has 48 to 71.
  std::vector<JointPose> local(rigs * n), model(rigs * n);
  double time = 0;
  for (auto _ : state) {
    // A loop of 1.1 s is 67.1 of these steps, so successive loops do not sample the same instants.
    time += 1.0 / 61;
    for (std::size_t r = 0; r < rigs; ++r) {
      const std::span<JointPose> l(local.data() + r * n, n), m(model.data() + r * n, n);
      // The offset of 0.37 s per rig spreads the rigs over the clip. The local pose must be filled
      // before LocalToModel reads it.
      SampleClip(*clip, binding, ClipTime(*clip, time + 0.37 * static_cast<double>(r)), skeleton->Rest(), l);
      LocalToModel(skeleton->Parents(), l, m);
    }
    // Nothing else reads the model poses, so these two keep the compiler from dropping the work
    // that fills them.
    benchmark::DoNotOptimize(model.data());
    benchmark::ClobberMemory();
  }
  // The library multiplies the joint count by the iterations, divides by the time and inverts the
  // result: 600 rigs of 24 joints are 14400, and an iteration of 172.8 us shows as 12n.
  state.counters["sec_per_joint"] = benchmark::Counter(static_cast<double>(rigs * n),
                                                       benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Whole frames: rigs of scene objects (nested, or flat under "root"), each animator blending two
// walks in its move state and cross-fading to idle and back now and then.
void BM_AnimatorFrame(benchmark::State& state) {
  log::SetConsoleLevel(log::Level::Error);
  const auto rigs = static_cast<int>(state.range(0));
  const bool flat = state.range(1) != 0;
  // The library may call this function several times while it settles on an iteration count; each
  // call builds and warms its own engine.
  Engine engine;
  engine.drawing = false;
  const auto skeleton = DollSkeleton();
  const std::vector<std::shared_ptr<const Clip>> clips{Walk("Idle", 3), Walk("Walk_A", 25), Walk("Walk_B", 18)};
  const auto graph = ParseAnimGraph(R"({
    "parameters": {"bMove": true, "fRandomWalk": 0.3},
    "states": [
      {"name": "Idle", "clip": "Idle"},
      {"name": "Move", "blend": {"by": "fRandomWalk", "children": [{"at": 0, "clip": "Walk_A"}, {"at": 1, "clip": "Walk_B"}]}}],
    "transitions": [
      {"from": "*", "to": "Move", "when": ["bMove"], "fade": 0.25},
      {"from": "*", "to": "Idle", "when": ["!bMove"], "fade": 0.25}]})",
                                    "bench.graph.json", [&](const std::string& name) {
                                      for (const auto& c : clips)
                                        if (c->name == name) return c;
                                      // A name in the graph that matches no clip stops the
                                      // benchmark here.
                                      throw std::runtime_error(name);
                                    });
  // Flat bones all hang from one object, so their rest positions must be given relative to the
  // model and not to a parent joint.
  std::vector<JointPose> model(skeleton->Size());
  RestModelPose(*skeleton, model);
  std::vector<Animator*> animators;
  for (int r = 0; r < rigs; ++r) {
    SceneObject& rig = CreateObject("Doll");
    SceneObject* root = flat ? &CreateObject("root", &rig) : nullptr;
    std::vector<SceneObject*> bones;
    for (std::size_t j = 0; j < skeleton->Size(); ++j) {
      const int p = skeleton->Parents()[j];
      // The list is still being filled when it is read, so the skeleton must list each parent
      // before its children. A joint without a parent hangs from the rig itself.
      SceneObject* parent = flat ? root : p < 0 ? &rig : bones[static_cast<std::size_t>(p)];
      SceneObject& bone = CreateObject(skeleton->Name(j), parent);
      bone.GetTransform().SetLocalPosition(flat ? model[j].position : skeleton->Rest()[j].position);
      bones.push_back(&bone);
    }
    auto& a = rig.AddComponent<Animator>();
    a.SetSkeleton(skeleton);
    a.SetController(graph);
    // Every other rig applies root motion, so the timing mixes both paths.
    a.applyRootMotion = r % 2 == 0;
    animators.push_back(&a);
  }
  std::uint64_t frames = 0;
  const auto step = [&] {
    // Each animator flips its move state once in 97 frames, about every 1.6 s, and the flips are
    // spread out: with 600 rigs, 6 or 7 start a fade in any one frame.
    for (std::size_t i = frames % 97; i < animators.size(); i += 97)
      animators[i]->SetBool("bMove", !animators[i]->GetBool("bMove"));
    engine.Step(1.0 / 61);
    ++frames;
  };
  // 200 frames exceed two rounds of 97, so every animator has flipped both ways before counting
  // begins.
  for (int i = 0; i < 200; ++i) step();  // warm: every fade and event path taken
  // The baseline is taken after the warm-up, and the warm frames are subtracted again below, so
  // setup and first-time allocations stay out of the average.
  const auto before = bench::Allocations();
  const std::uint64_t warm = frames;
  for (auto _ : state) step();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames - warm);
  state.counters["sec_per_joint"] = benchmark::Counter(static_cast<double>(static_cast<std::size_t>(rigs) * skeleton->Size()),
                                                       benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_SampleWithHierarchy)->Arg(6)->Arg(60)->Arg(600);
// rigs, flat (1) or nested (0)
BENCHMARK(BM_AnimatorFrame)->Args({6, 0})->Args({60, 0})->Args({600, 0})->Args({6, 1})->Args({60, 1})->Args({600, 1})
    ->Unit(benchmark::kMicrosecond);
