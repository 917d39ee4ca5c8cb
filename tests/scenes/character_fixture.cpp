/*
 * Sets up a world in which a real character can be dressed with tiny made-up items. SetUp replaces
 * the model loader, so that item keys are answered from the items map while rigs and other models
 * still load from baked content. Make then registers a key for each item, loads the skeleton,
 * graph, ranges and rigs, and builds the character. A test therefore fills items before Make, and
 * calls Settle after Equip before looking at what is worn. Raised ItemEvents gather in events from
 * SetUp on.
 */
#include "scenes/character_fixture.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "body/modify/body_ranges.h"
#include "engine/anim_mannequin.h"
#include "engine/animation/skeletal/graph/anim_graph.h"
#include "engine/animation/skeletal/graph/clip_overrides.h"
#include "engine/assets/asset_store.h"
#include "engine/events/event_bus.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/world.h"
#include "scenes/props/character_rig.h"

namespace {

// Blocks until the asset is there and throws with its key and error if it fails, so a missing rig
// or graph stops the test at its cause.
template <class T>
std::shared_ptr<T> Load(engine::AssetStore& store, const std::string& key) {
  auto handle = store.LoadAsync<T>(key);
  handle.WaitForCompletion();
  if (handle.Status() != engine::AssetStatus::Succeeded) throw std::runtime_error(key + ": " + handle.Error());
  return handle.Result();
}

std::shared_ptr<engine::Model> MakeItemModel(const std::string& key, const TestItem& item) {
  const std::string name = key.substr(key.rfind('/') + 1);
  // The kind is the folder that holds the item: "models/items/Female/Shirt/Shirt05" gives the name
  // "Shirt05" and the kind "Shirt". The id below is the last two characters, "05", so a name needs
  // at least two.
  const std::string kind = key.substr(0, key.rfind('/')).substr(key.substr(0, key.rfind('/')).rfind('/') + 1);
  auto model = std::make_shared<engine::Model>();
  model->name = name;
  auto mesh = std::make_shared<engine::Mesh>(name);
  mesh->positions = {{0, 0, 0}, {0.05f, 0, 0}, {0, 0.05f, 0}};
  mesh->normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  mesh->indices = {0, 1, 2};
  mesh->Changed();
  auto material = std::make_shared<engine::Material>();
  material->name = name + "_Main";
  material->baseColor = {0.2f, 0.6f, 0.9f, 1};
  model->meshes.push_back({mesh, {material}});
  model->materials.push_back(material);
  engine::ModelNode root;
  root.name = name;
  root.children = {1};
  root.extras = {{"item",
                  {{"kind", kind},
                   {"id", name.substr(name.size() - 2)},
                   {"name", name},
                   {"skinned", false},
                   {"trianglesIndex", item.triangles},
                   {"hideDefaultPant", item.hidesDefaultPant},
                   {"useSmallStep", false},
                   {"cloth", nlohmann::json::array()},
                   {"mainPiece", 0}}}};
  // Node 1, the child listed in the root; its parent and mesh are indices into the model's nodes
  // and meshes.
  engine::ModelNode part;
  part.name = "Mesh";
  part.parent = 0;
  part.mesh = 0;
  model->nodes = {root, part};
  model->roots = {0};
  return model;
}

}  // namespace

void CharacterTest::SetUp() {
  EngineTest::SetUp();
  engine::AssetStore& store = E().Assets();
  doll::UseBakedContent(store);
  const auto root = store.Root();
  // The lookup in items happens when a load runs, which may be on a worker, so a test must not
  // change the map while loads are pending. A name that is not in the map fails its load.
  store.RegisterLoader<engine::Model>([this, root](engine::AssetSource& s) -> std::shared_ptr<engine::Model> {
    if (s.key.rfind("models/items/", 0) != 0) return engine::LoadGltf(s.bytes, s.file, root);
    const auto found = items.find(s.key.substr(s.key.rfind('/') + 1));
    if (found == items.end()) throw std::runtime_error(s.key + ": no such test item");
    if (found->second.baked) return engine::LoadGltf(s.bytes, s.file, root);
    return MakeItemModel(s.key, found->second);
  });
  engine::Bus::Listen<ItemEvent>(&W().CreateObject("Events"), [this](const ItemEvent& e) { events.push_back(e); });
}

void CharacterTest::Settle() {
  // At most 600 frames, so a load that never ends cannot hang the test. Reaching the limit is not
  // reported here; the test's own checks have to notice.
  for (int i = 0; i < 600 && E().Assets().LoadingCount() > 0; ++i) Frames(1);
  Frames(1);
}

Character& CharacterTest::Make(bool isPlayer, const std::string& name) {
  engine::AssetStore& store = E().Assets();
  // Every test item answers under both rigs' folders (baked items of the same names are made in
  // code all the same: the loader answers every item key).
  for (const auto& [item, made] : items)
    for (const char* rig : {"Female", "Male"}) {
      // The folder is the name without its two digits, so "Shirt05" goes under "Shirt". Only the
      // Female and Male folders get keys, not WeirdFemale.
      const std::string key = "models/items/" + std::string(rig) + "/" + item.substr(0, item.size() - 2) + "/" + item;
      // The table file is named only so that there is something to read; MakeItemModel ignores the
      // bytes. An item marked baked must already have its key, or these bytes would be parsed as
      // its model.
      if (!store.Locate(key)) store.Register({key, "", "tables/BodyRanges.json", "model", {}});
    }
  scenes::CharacterParts parts;
  scenes::ReadSkeletonTable(doll::ReadFile(doll::BakedContent() / "models/skeleton.json"), "skeleton.json", parts.doll);
  parts.doll.graph = Load<engine::AnimGraph>(store, "clips/Doll.graph");
  parts.doll.overrides = std::make_shared<engine::ClipOverrides>(parts.doll.graph);
  parts.doll.ranges = store.LoadData<BodyRanges>("BodyRanges");
  for (auto [gender, key] : {std::pair{GenderType::Female, "models/rigs/Female"}, std::pair{GenderType::Male, "models/rigs/Male"},
                             std::pair{GenderType::WeirdFemale, "models/rigs/WeirdFemale"}})
    parts.models[gender] = Load<engine::Model>(store, key);
  engine::World::BuildScope scope(W());
  Character& c = scenes::BuildCharacter(engine::Engine::Get().GetWorld().CreateObject("Stage"), name, isPlayer, parts);
  return c;
}

void CharacterTest::Equip(Character& c, ItemType kind, const std::string& name, int score, glm::vec4 color, int colorIndex) {
  c.EquipItem(kind, name, score, nullptr, false, color, colorIndex);
}

std::array<std::uint32_t, 3> CharacterTest::Triangle(const engine::Mesh& mesh, int t) {
  // Triangle 2, for example, is made of indices 6, 7 and 8.
  const auto i = static_cast<std::size_t>(t) * 3;
  return {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
}

std::vector<std::array<std::uint32_t, 3>> CharacterTest::ShownTriangles(Character& c) const {
  std::vector<std::array<std::uint32_t, 3>> shown;
  const engine::SkinnedMeshRenderer* body = c.CurrentGenderReferences()->FullBodySkinnedMesh();
  for (std::size_t t = 0; t < body->mesh->TriangleCount(); ++t) shown.push_back(Triangle(*body->mesh, static_cast<int>(t)));
  return shown;
}
