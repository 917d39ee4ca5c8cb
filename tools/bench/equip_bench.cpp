// Putting on an item whose model is loaded: the cost of Character::EquipItem for a model already
// in the store, from the call until the item is worn (instanced, bound to the rig's bones, its
// cloth built, the body under it hidden), on the baked female rig. Taking it off again is not
// timed. The counter "triangles" is what a heavily dressed contestant draws: body, face and a
// full outfit of one item for every slot of a shirt look (thirteen items).
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "body/modify/body_ranges.h"
#include "character/character.h"
#include "character/character_table.h"
#include "engine/animation/skeletal/anim_loaders.h"
#include "engine/animation/skeletal/graph/anim_graph.h"
#include "engine/animation/skeletal/graph/clip_overrides.h"
#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/render_loaders.h"
#include "scenes/props/character_rig.h"

namespace {

using Items = std::vector<std::pair<ItemType, std::string>>;

// One item for every slot of the richest outfit the stylist builds (a shirt look), Hair30 first.
const Items kOutfit = {{ItemType::Hair, "Hair30"},        {ItemType::Shirt, "Shirt05"},    {ItemType::Pant, "Pant03"},
                       {ItemType::Shoes, "Shoes04"},      {ItemType::Hat, "Hat07"},        {ItemType::Bow, "Bow01"},
                       {ItemType::Glasses, "Glasses03"},  {ItemType::Scarf, "Scarf01"},    {ItemType::Handhold, "Handhold01"},
                       {ItemType::Bracelet, "Bracelet01"}, {ItemType::Backpack, "Backpack02"}, {ItemType::Belt, "Belt01"},
                       {ItemType::Wing, "Wing01"}};

template <class T>
std::shared_ptr<T> Load(engine::AssetStore& store, const std::string& key) {
  auto handle = store.LoadAsync<T>(key);
  handle.WaitForCompletion();
  if (handle.Status() != engine::AssetStatus::Succeeded) throw std::runtime_error(key + ": " + handle.Error());
  return handle.Result();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Stage {
  engine::Engine engine;
  Character* character = nullptr;

  Stage() {
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    engine.drawing = false;
    engine::AssetStore& store = engine.Assets();
    store.SetRoot(STRUT_BAKED_CONTENT);
    engine::RegisterRenderLoaders(store);
    engine::RegisterAnimationLoaders(store);
    scenes::CharacterParts parts;
    scenes::ReadSkeletonTable(ReadFile(STRUT_BAKED_CONTENT "/models/skeleton.json"), "skeleton.json", parts.doll);
    parts.doll.graph = Load<engine::AnimGraph>(store, "clips/Doll.graph");
    parts.doll.overrides = std::make_shared<engine::ClipOverrides>(parts.doll.graph);
    parts.doll.ranges = store.LoadData<BodyRanges>("BodyRanges");
    parts.table = store.LoadData<CharacterTable>("CharacterTable");
    for (auto [gender, key] : {std::pair{GenderType::Female, "models/rigs/Female"}, std::pair{GenderType::Male, "models/rigs/Male"}})
      parts.models[gender] = Load<engine::Model>(store, key);
    {
      engine::World::BuildScope scope(engine.GetWorld());
      character = &scenes::BuildCharacter(engine.GetWorld().CreateObject("Stage"), "Doll", false, parts);
    }
    engine.Step(1.0 / 61);
    character->SwitchGender(GenderType::Female);
    for (const auto& [kind, name] : kOutfit) Load<engine::Model>(store, "models/items/Female/" + std::string(ItemTypeName(kind)) + "/" + name);
    engine.Step(1.0 / 61);
  }

  std::size_t Triangles() const {
    std::vector<engine::MeshRenderer*> renderers;
    character->Owner().GetComponentsInChildren(renderers, false);
    std::size_t triangles = 0;
    for (const engine::MeshRenderer* r : renderers)
      if (r->Enabled() && r->mesh) triangles += r->mesh->TriangleCount();
    return triangles;
  }
};

void BM_EquipLoadedItem(benchmark::State& state) {
  Stage stage;
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [kind, name] = kOutfit[i++ % kOutfit.size()];
    const auto t0 = std::chrono::steady_clock::now();
    stage.character->EquipItem(kind, name, 5, nullptr, false, glm::vec4(0), 0);
    stage.engine.Assets().Update();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    if (!stage.character->FirstItem(kind)) state.SkipWithError(("not worn: " + name).c_str());
    stage.character->UnequipItem(kind, name);
    stage.engine.Step(1.0 / 61);
  }
  for (const auto& [kind, name] : kOutfit) stage.character->EquipItem(kind, name, 5, nullptr, false, glm::vec4(0), 0);
  stage.engine.Assets().Update();
  stage.engine.Step(1.0 / 61);
  state.counters["triangles"] = static_cast<double>(stage.Triangles());
}

}  // namespace

BENCHMARK(BM_EquipLoadedItem)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(140)->Repetitions(5)->ReportAggregatesOnly(true);
