// One frame of the engine with a salon's worth of objects: 5,000 objects, 200 running tweens and
// 100 routines waiting. Reports the frame's time and the allocations a warm frame makes; the
// other cases show that objects without a per-frame hook cost nothing.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/engine.h"

using namespace engine;

namespace {

struct Prop : Component {};  // no per-frame hook: must cost nothing

struct Idler : Component {
  Routine Wait() {
    for (;;) co_await Seconds(1000);
  }
};

struct Salon {
  Engine engine;
  explicit Salon(int props, int tweens, int routines) {
    World& world = engine.GetWorld();
    for (int i = 0; i < props; ++i) world.CreateObject("Prop").AddComponent<Prop>();
    for (int i = 0; i < tweens; ++i) {
      SceneObject& o = world.CreateObject("Mover");
      Move(o, {1.f, 0.f, static_cast<float>(i)}, 2.f).SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < routines; ++i) {
      auto& idler = world.CreateObject("Idler").AddComponent<Idler>();
      idler.StartRoutine(idler.Wait());
    }
    engine.drawing = false;
    for (int i = 0; i < 10; ++i) engine.Step(1.0 / 61);  // warm
  }
};

void BM_Frame(benchmark::State& state) {
  log::SetConsoleLevel(log::Level::Error);
  Salon salon(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
              static_cast<int>(state.range(2)));
  const auto before = bench::Allocations();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    salon.engine.Step(1.0 / 61);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
}

}  // namespace

// objects without per-frame hooks, running tweens, waiting routines
BENCHMARK(BM_Frame)->Args({5000, 200, 100})->Args({0, 200, 100})->Args({5000, 0, 0})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
