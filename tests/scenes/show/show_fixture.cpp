/*
 * Builds a small world around the engine fixture: baked content, a renderer, a UI system, the
 * character parts, a camera and a root object for contestants. SetUp loads the parts first, and
 * Contestant then assembles characters from them under that root. A test usually places
 * contestants, settles the loads, aims the camera and takes a shot. OnScreen and Shot derive their
 * view from the same camera and phone aspect, so a point measured by one matches the picture made
 * by the other. TearDown releases the renderer and UI before the engine they were built on.
 */
#include "scenes/show/show_fixture.h"

#include "body/modify/body_ranges.h"
#include "character/character.h"
#include "character/character_table.h"
#include "engine/anim_mannequin.h"
#include "engine/anim_sheet.h"
#include "engine/animation/skeletal/graph/anim_graph.h"
#include "engine/animation/skeletal/graph/clip_overrides.h"
#include "engine/assets/asset_store.h"
#include "engine/render/model.h"
#include "scenes/salon/room_nav.h"

HeadlessGl ShowTest::gl_;

namespace {
template <class T>
std::shared_ptr<T> Load(engine::AssetStore& store, const std::string& key) {
  // Blocks until the load ends, so a missing asset stops the set-up with its key and error before
  // Result is read.
  auto handle = store.LoadAsync<T>(key);
  handle.WaitForCompletion();
  if (handle.Status() != engine::AssetStatus::Succeeded) throw std::runtime_error(key + ": " + handle.Error());
  return handle.Result();
}
}  // namespace

void ShowTest::SetUp() {
  EngineTest::SetUp();
  ASSERT_NE(gl_.context, nullptr);
  engine::AssetStore& store = E().Assets();
  doll::UseBakedContent(store);
  renderer = std::make_unique<engine::Renderer>(E(), kPhone);
  // Frames draw into the hidden window unsampled (a resolve there fails); pictures are sampled.
  renderer->samples = 1;
  ui = std::make_unique<engine::UiSystem>(E());
  scenes::ReadSkeletonTable(doll::ReadFile(doll::BakedContent() / "models/skeleton.json"), "skeleton.json", parts.doll);
  parts.doll.graph = Load<engine::AnimGraph>(store, "clips/Doll.graph");
  // The overrides are built over the graph, so the graph has to be loaded first.
  parts.doll.overrides = std::make_shared<engine::ClipOverrides>(parts.doll.graph);
  parts.doll.ranges = store.LoadData<BodyRanges>("BodyRanges");
  parts.table = store.LoadData<CharacterTable>("CharacterTable");
  for (auto [gender, key] : {std::pair{GenderType::Female, "models/rigs/Female"}, std::pair{GenderType::Male, "models/rigs/Male"},
                             std::pair{GenderType::WeirdFemale, "models/rigs/WeirdFemale"}})
    parts.models[gender] = Load<engine::Model>(store, key);
  auto& eye = engine::CreateObject("Camera");
  camera = &eye.AddComponent<engine::Camera>();
  camera->clearColor = {0.94f, 0.9f, 0.98f, 1};
  camera->farPlane = 80;
  camera->cullingMask = ~(1u << scenes::kNavLayer);  // as the game's cameras: the walkable ground unseen
  world = &engine::CreateObject("World");
}

void ShowTest::TearDown() {
  // Both were constructed with E(), so they go before the base fixture takes the engine down.
  ui.reset();
  renderer.reset();
  EngineTest::TearDown();
}

// `look` picks gender, hair and face by remainder and must not be negative. Look 5 gives Male,
// Hair06 and Emotion03; look 6 starts over with Female, Hair01 and Emotion01.
Character& ShowTest::Contestant(const std::string& name, int look, glm::vec3 at, glm::vec3 euler) {
  Character* c = nullptr;
  {
    engine::World::BuildScope scope(W());
    c = &scenes::BuildCharacter(*world, name, false, parts);
  }
  // The build scope has closed by now, and one frame runs before the character is dressed and
  // placed.
  Frames(1);
  const GenderType genders[] = {GenderType::Female, GenderType::Female, GenderType::Male};
  c->SwitchGender(genders[look % 3]);
  const char* hair[] = {"Hair01", "Hair03", "Hair05", "Hair02", "Hair04", "Hair06"};
  const char* faces[] = {"Emotion01", "Emotion02", "Emotion03"};
  c->EquipItem(ItemType::Hair, hair[look % 6], 5, nullptr, false, glm::vec4(0), 0);
  c->EquipEmotion(faces[look % 3], nullptr);
  c->Tele(at);
  c->Rotation(euler);
  return *c;
}

void ShowTest::Settle() {
  // Gives up after 600 frames, so a load that never ends cannot hang the test. Two more frames
  // follow in either case.
  for (int i = 0; i < 600 && E().Assets().LoadingCount() > 0; ++i) Frames(1);
  Frames(2);
}

void ShowTest::CameraAt(const engine::SceneObject& object, float fov) {
  camera->Owner().GetTransform().SetPosition(object.GetTransform().Position());
  camera->Owner().GetTransform().SetRotation(object.GetTransform().Rotation());
  camera->fieldOfView = fov;
}

glm::vec2 ShowTest::OnScreen(glm::vec3 p) const {
  const glm::vec4 clip = camera->Projection(static_cast<float>(kPhone.x) / kPhone.y) * camera->View() * glm::vec4(p, 1);
  // A point at or behind the camera plane has no usable projection; 9 lies well outside -1..1, so
  // it reads as out of view.
  if (clip.w <= 0) return glm::vec2(9);
  return glm::vec2(clip) / clip.w;
}

engine::Image ShowTest::Shot(const std::string& name) {
  // The UI needs the camera's current matrix before the frame below is stepped, so aim the camera
  // before calling Shot.
  ui->viewProjection = camera->Projection(static_cast<float>(kPhone.x) / kPhone.y) * camera->View();
  E().GetInput().screenSize = kPhone;
  Frames(1);
  renderer->samples = 4;
  engine::Image image = renderer->RenderToImage(kPhone);
  // Back to one sample, because later frames draw into the hidden window again.
  renderer->samples = 1;
  sheet::Save(image, sheet::Folder("show") / (name + ".png"));
  return image;
}
