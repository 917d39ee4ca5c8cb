// Cloth: the cloth phase's cost per simulated joint for dressed contestants walking, each in one
// skirt of 8 chains of 4 joints (below a root on the hips) resting against the four colliders a
// skirt takes (hips and thighs). The doll skeleton is nested, as the clips drive it; the walk
// (legs swinging, hips swaying, the doll moving on) is written outside the timed part. The strips
// are linked in a ring, as baked skirts are.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/cloth/cloth.h"
#include "engine/cloth/cloth_collider.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace {

// Dress turns the skeleton table into a hierarchy of bones in the engine's world, hangs a skirt on
// it and starts the cloth by hand. The benchmark then alternates two steps per iteration: pose the
// bones of all dolls, then call Simulate on each skirt directly, without stepping the engine. Only
// the second step is handed to the library as the iteration's time, and the same seconds are
// summed for the per-joint counter.
constexpr int kChains = 8, kJoints = 4;
constexpr float kFrame = 1.0f / 61;

// Plain pointers to objects created in the world, usable only while the Engine that holds that
// world lives.
struct Contestant {
  engine::SceneObject* doll = nullptr;
  std::map<std::string, engine::SceneObject*> bones;
  engine::Cloth* skirt = nullptr;
};

// A bone's parent must come earlier in the table than the bone itself, or the lookup in bones
// throws std::out_of_range.
Contestant Dress(engine::World& world, const nlohmann::ordered_json& skeleton, glm::vec3 at) {
  Contestant c;
  c.doll = &world.CreateObject("Doll");
  c.doll->GetTransform().SetPosition(at);
  std::map<std::string, glm::vec3> place;
  for (const auto& b : skeleton["bones"]) {
    const std::string name = b["name"].get<std::string>(), parent = b["parent"].get<std::string>();
    const glm::vec3 p(b["at"][0].get<float>(), b["at"][1].get<float>(), b["at"][2].get<float>());
    place[name] = p;
    engine::SceneObject& bone = world.CreateObject(name, parent.empty() ? c.doll : c.bones.at(parent));
    // The table's positions share one space, so a child's local offset is the difference: a parent
    // at height 1.0 and a child at 0.6 give -0.4.
    bone.GetTransform().SetLocalPosition(parent.empty() ? p : p - place[parent]);
    c.bones[name] = &bone;
  }
  c.skirt = &c.doll->AddComponent<engine::Cloth>();
  c.skirt->autoBuild = false;
  c.skirt->ring = true;  // as the baker makes skirts
  for (int i = 0; i < kChains; ++i) {
    const float a = 6.2831853f * float(i) / kChains;
    engine::SceneObject* joint = &world.CreateObject("SkirtRoot", c.bones.at("Hips"));
    joint->GetTransform().SetLocalPosition({0.13f * std::sin(a), 0.04f, 0.11f * std::cos(a)});
    engine::SceneObject& root = *joint;
    for (int j = 0; j < kJoints; ++j) {
      joint = &world.CreateObject("SkirtJoint", joint);
      // Each joint hangs 0.08 below the last and 0.025 further out, so the skirt flares: chain 2
      // (a quarter turn) starts at x 0.13 and ends near 0.23, 0.32 lower.
      joint->GetTransform().SetLocalPosition({0.025f * std::sin(a), -0.08f, 0.025f * std::cos(a)});
    }
    c.skirt->AddChain(root);
  }
  for (const char* side : {"_L", "_R"})
    for (const float at01 : {0.12f, 0.3f}) {
      engine::SceneObject& leg = *c.bones.at(std::string("UpperLeg") + side);
      engine::SceneObject& holder = world.CreateObject("Collider", &leg);
      holder.GetTransform().SetLocalPosition({0, -0.41f * at01, 0});
      engine::ClothCollider& collider = holder.AddComponent<engine::ClothCollider>();
      collider.radius = 0.075f;
      collider.capsule = true;
      collider.centre = {0, 0.1f, 0};
      collider.end = {0, -0.1f, 0};
      c.skirt->colliders.emplace_back(collider);
    }
  // Build comes after the chains and colliders are added, as autoBuild is off.
  c.skirt->Build();
  c.skirt->Start();
  return c;
}

void BM_ClothSkirts(benchmark::State& state) {
  engine::log::SetConsoleLevel(engine::log::Level::Error);
  std::ifstream in(STRUT_CONTENT_SOURCE "/models/skeleton.json");
  if (!in) throw std::runtime_error("cannot read " STRUT_CONTENT_SOURCE "/models/skeleton.json");
  const auto skeleton = nlohmann::ordered_json::parse(in);
  engine::Engine engine;
  engine.drawing = false;
  std::vector<Contestant> dolls;
  for (int i = 0; i < state.range(0); ++i) dolls.push_back(Dress(engine.GetWorld(), skeleton, {float(i % 6), 0, float(i / 6)}));
  double seconds = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    // Time follows the frame count, not the clock, so each run plays the same poses however fast
    // the machine is.
    const float t = float(frames) * kFrame;
    for (Contestant& c : dolls) {  // the walk
      // The legs swing in opposite phase, one cycle in about 55 frames.
      c.bones.at("UpperLeg_L")->GetTransform().SetLocalEulerAngles({30 * std::sin(t * 7), 0, 0});
      c.bones.at("UpperLeg_R")->GetTransform().SetLocalEulerAngles({-30 * std::sin(t * 7), 0, 0});
      c.bones.at("Hips")->GetTransform().SetLocalEulerAngles({0, 8 * std::sin(t * 7), 3 * std::sin(t * 3.5f)});
      c.doll->GetTransform().SetLocalPosition(c.doll->GetTransform().LocalPosition() + glm::vec3(0, 0, 1.2f * kFrame));
    }
    const auto t0 = std::chrono::steady_clock::now();
    for (Contestant& c : dolls) c.skirt->Simulate(kFrame);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(s);
    seconds += s;
    ++frames;
  }
  // Takes the first skirt's count for all, which holds because Dress builds them alike; at least
  // one doll is needed.
  const double joints = double(dolls.size()) * double(dolls.front().skirt->JointCount());
  state.counters["joints"] = joints;
  // For example, 0.003 s over 100 frames of 300 joints is 100 ns.
  state.counters["ns_per_joint"] = seconds * 1e9 / (double(frames) * joints);
}

}  // namespace

// arg: contestants
BENCHMARK(BM_ClothSkirts)->Arg(6)->Arg(60)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
