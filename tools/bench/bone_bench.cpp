// The bone follow: the late-frame cost per bone of animated rigs of the doll skeleton (every
// bone written each frame, as the animator does), on the job path and the single-threaded path,
// for 6, 60 and 600 rigs of 24 bones (the skeleton) and of 40 (with attachment nodes). Only the
// follow is timed; writing the animated pose is not. BM_BoneGrain compares task sizes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "body/bones/flat_rig.h"
#include "body/bones/scalable_bone_job_manager.h"
#include "body/bones/scalable_bones_manager.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace {

constexpr int kPoseFrames = 16;  // the animated poses cycle through this many frames

// The doll skeleton, plus attachment nodes (one per worn-item anchor) up to `count` bones.
std::vector<FlatBone> DollBones(int count) {
  std::ifstream in(STRUT_CONTENT_SOURCE "/models/skeleton.json");
  if (!in) throw std::runtime_error("cannot read " STRUT_CONTENT_SOURCE "/models/skeleton.json");
  const auto doll = nlohmann::ordered_json::parse(in);
  std::vector<FlatBone> desc;
  std::map<std::string, glm::vec3> at;
  for (const auto& b : doll["bones"]) {
    const glm::vec3 p(b["at"][0].get<float>(), b["at"][1].get<float>(), b["at"][2].get<float>());
    desc.push_back({b["name"].get<std::string>(), b["parent"].get<std::string>(), p});
    at[desc.back().name] = p;
  }
  for (const auto& [item, bone] : doll["attach"].items()) {
    if (static_cast<int>(desc.size()) >= count) break;
    const std::string anchor = bone.get<std::string>();
    if (!anchor.empty())
      desc.push_back({"Attach_" + item, anchor, at[anchor] + glm::vec3(0, 0.04f, 0.06f)});
  }
  desc.resize(std::min(desc.size(), static_cast<std::size_t>(count)));
  return desc;
}

struct Bed {
  engine::Engine engine;
  std::vector<FlatRig> rigs;
  std::vector<std::vector<glm::vec3>> rest;
  std::vector<glm::quat> poses;  // [frame][bone]
  int bonesPerRig = 0;
  int frame = 0;

  Bed(int rigCount, int bones, bool jobs) {
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    const auto desc = DollBones(bones);
    bonesPerRig = static_cast<int>(desc.size());
    for (int r = 0; r < rigCount; ++r) {
      auto& doll = engine.GetWorld().CreateObject("Doll");
      doll.GetTransform().SetPosition({static_cast<float>(r % 30), 0, static_cast<float>(r / 30)});
      rigs.push_back(BuildFlatRig(doll, desc, jobs));
      std::vector<glm::vec3> p;
      for (auto* b : rigs.back().bones) p.push_back(b->GetTransform().LocalPosition());
      rest.push_back(std::move(p));
    }
    for (int f = 0; f < kPoseFrames; ++f)
      for (int k = 0; k < bonesPerRig; ++k)
        poses.push_back(
            glm::angleAxis(0.3f * std::sin(0.4f * static_cast<float>(f) + static_cast<float>(k)),
                           glm::normalize(glm::vec3(1, static_cast<float>(k % 3), 0.5f))));
    engine.drawing = false;
    for (int i = 0; i < 3; ++i) engine.Step(1.0 / 61);
  }

  // What the animator does: every bone's pose relative to root.
  void Animate() {
    const glm::quat* q = &poses[static_cast<std::size_t>((frame++ % kPoseFrames) * bonesPerRig)];
    for (std::size_t r = 0; r < rigs.size(); ++r)
      for (int k = 0; k < bonesPerRig; ++k) {
        engine::Transform& t = rigs[r].bones[static_cast<std::size_t>(k)]->GetTransform();
        t.SetLocalRotation(q[k]);
        t.SetLocalPosition(rest[r][static_cast<std::size_t>(k)]);
      }
  }

  void Follow(bool jobs) {
    if (jobs) {
      ScalableBoneJobManager::Live()->LateFrame();
    } else {
      for (auto& rig : rigs) rig.manager->OnLateFrame();
    }
  }
};

void Run(benchmark::State& state, Bed& bed, bool jobs) {
  double seconds = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    bed.Animate();
    const auto t0 = std::chrono::steady_clock::now();
    bed.Follow(jobs);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(s);
    seconds += s;
    ++frames;
  }
  const double bones = static_cast<double>(bed.rigs.size()) * bed.bonesPerRig;
  state.counters["bones"] = bones;
  state.counters["ns_per_bone"] = seconds * 1e9 / (static_cast<double>(frames) * bones);
}

// args: rigs, bones per rig (24 or 40), path (1 jobs, 0 single-threaded)
void BM_BoneFollow(benchmark::State& state) {
  const bool jobs = state.range(2) != 0;
  Bed bed(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), jobs);
  Run(state, bed, jobs);
}

// args: rigs, bones per rig, grain size (bones per task; a depth of up to four grains runs as a
// plain loop; 1 << 28: always the plain loop)
void BM_BoneGrain(benchmark::State& state) {
  Bed bed(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
  ScalableBoneJobManager::Live()->grainSize = static_cast<int>(state.range(2));
  Run(state, bed, true);
}

}  // namespace

BENCHMARK(BM_BoneFollow)
    ->ArgsProduct({{6, 60, 600}, {24, 40}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_BoneGrain)
    ->ArgsProduct({{10, 20, 60, 600}, {40}, {1 << 28, 32, 64, 128, 256}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
