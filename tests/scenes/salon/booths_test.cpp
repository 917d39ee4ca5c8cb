// The booths as built in the salon room: every catalogue item that can be picked or bought stands
// once in its department, on its display copy, tappable from the player's follow camera, within
// the drawing budget. Pictures of each department from that camera, and a sheet of the display
// models from the front and the back, go to the build folder's booth-sheets/.
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "character/item_infor_so.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/camera.h"
#include "engine/render/image_io.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "salon/booths/booth.h"
#include "salon/booths/clothing_display_item.h"
#include "salon/map/switch_transparent_material.h"
#include "scenes/kit/icons.h"
#include "scenes/salon/booth_display.h"
#include "scenes/salon/booths.h"
#include "scenes/salon/room.h"
#include "scenes/salon/room_nav.h"
#include "engine/anim_mannequin.h"
#include "support/engine_fixture.h"
#include "support/headless_gl.h"

namespace {

using scenes::kDepartments;

constexpr glm::ivec2 kPhone{540, 960};
constexpr float kCameraUp = 3.5f, kCameraBack = 5, kStandBack = 1.3f;  // the player before a front row
constexpr std::uint64_t kViewTriangles = 15000 + 40000, kViewDraws = 30 + 90;  // the room's and the booths'

class SalonBoothsTest : public EngineTest {
 protected:
  static void SetUpTestSuite() { gl_.Open("salon booths"); }
  static void TearDownTestSuite() { gl_.Close(); }

  void SetUp() override {
    EngineTest::SetUp();
    doll::UseBakedContent(E().Assets());
    scenes::kit::LoadIcons(E().Assets());  // the badges' coin, star and ad pictures
    ui_ = std::make_unique<engine::UiSystem>(E());  // the badges are world canvases
  }

  void TearDown() override {
    ui_.reset();
    renderer_.reset();
    EngineTest::TearDown();
  }

  void Build() {
    {
      const engine::World::BuildScope scope(W());
      world = &engine::CreateObject("world");
      map = &engine::CreateObject("map", world).AddComponent<MapNavigator>();
      place = scenes::BuildSalonRoom(*world, *map);
      scenes::BuildBooths(*place.room, *map);
    }
    std::vector<scenes::BoothDisplayModel*> models;
    for (int frame = 0; frame < 600; ++frame) {
      Frames(1);
      models.clear();
      W().FindAll(models);
      if (std::all_of(models.begin(), models.end(), [](auto* m) { return m->Loaded(); })) break;
    }
    for (auto* m : models) ASSERT_TRUE(m->Loaded()) << m->key;
  }

  std::vector<Booth*> Booths() {
    std::vector<Booth*> booths;
    W().FindAll(booths);
    return booths;
  }

  static std::filesystem::path Folder() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "booth-sheets";
    std::filesystem::create_directories(folder);
    return folder;
  }

  engine::Camera& Camera() {
    if (!renderer_) {
      renderer_ = std::make_unique<engine::Renderer>(E(), kPhone);
      auto& sun = engine::CreateObject("sun");
      sun.GetTransform().SetEulerAngles({50, -60, 0});
      sun.AddComponent<engine::DirectionalLight>();
      camera_ = &engine::CreateObject("camera").AddComponent<engine::Camera>();
      camera_->clearColor = {0.96f, 0.91f, 1, 1};
      camera_->cullingMask = ~(1u << scenes::kNavLayer);
    }
    return *camera_;
  }

  engine::RenderStats Draw(const std::string& name, glm::ivec2 size = kPhone) {
    renderer_->SetWindowSize(size);
    const engine::Image picture = renderer_->RenderToImage(size);
    std::string error;
    EXPECT_TRUE(engine::SavePng(picture, Folder() / (name + ".png"), error)) << error;
    return renderer_->LastStats();
  }

  // The follow camera behind a player at `at` facing `facing`, walls in its way seen through and
  // the mannequins of booths in its way hidden, as the player's camera check has them.
  void Follow(glm::vec3 at, glm::vec3 facing) {
    engine::Camera& camera = Camera();
    const glm::vec3 head = at + glm::vec3(0, 1, 0);
    const glm::vec3 eye = at - glm::normalize(facing) * kCameraBack + glm::vec3(0, kCameraUp, 0);
    camera.fieldOfView = 90;
    camera.Owner().GetTransform().SetPosition(eye);
    camera.Owner().GetTransform().LookAt(head);
    std::vector<SwitchTransparentMaterial*> walls;
    W().FindAll(walls);
    for (auto* w : walls) w->SetOriginalMaterial();
    for (const auto& hit : engine::RaycastAll(head, glm::normalize(eye - head), glm::length(eye - head)))
      if (auto* see = hit.collider->Owner().GetComponent<SwitchTransparentMaterial>()) see->SetTransparentMaterial();
    for (Booth* booth : Booths()) booth->ShowMannequin();
    for (const auto& hit : engine::RaycastAll(head, glm::normalize(eye - head), glm::length(eye - head)))
      if (hit.collider->Owner().Tag() == "Booth")
        if (auto* booth = hit.collider->Owner().GetComponent<Booth>()) booth->HideMannequin();
    Frames(1);
  }

  // Where a world point lands on the phone's screen (pixels from the bottom left), if in front.
  std::optional<glm::vec2> OnScreen(glm::vec3 p) {
    const engine::Camera& camera = Camera();
    const glm::vec4 clip = camera.Projection(float(kPhone.x) / float(kPhone.y)) * camera.View() * glm::vec4(p, 1);
    if (clip.w <= 0) return std::nullopt;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return (ndc + 1.f) * 0.5f * glm::vec2(kPhone);
  }

  // The display item a tap at `pixel` reaches, as the room camera's click finds it.
  ClothingDisplayItem* Tapped(glm::vec2 pixel) {
    const engine::Camera& camera = Camera();
    const glm::mat4 toWorld = glm::inverse(camera.Projection(float(kPhone.x) / float(kPhone.y)) * camera.View());
    const glm::vec2 ndc = pixel / glm::vec2(kPhone) * 2.f - 1.f;
    glm::vec4 near = toWorld * glm::vec4(ndc, -1, 1), far = toWorld * glm::vec4(ndc, 1, 1);
    near /= near.w;
    far /= far.w;
    const auto hit = engine::Raycast(glm::vec3(near), glm::normalize(glm::vec3(far - near)), 15, scenes::kDisplayItemLayers);
    return hit ? hit->collider->Owner().GetComponentInParent<ClothingDisplayItem>() : nullptr;
  }

  engine::SceneObject* world = nullptr;
  MapNavigator* map = nullptr;
  scenes::SalonPlace place;

 private:
  static inline HeadlessGl gl_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::UiSystem> ui_;
  engine::Camera* camera_ = nullptr;
};

bool OnSale(UnlockBy way) {
  return way == UnlockBy::Free || way == UnlockBy::Gold || way == UnlockBy::Ads || way == UnlockBy::LuckyBox;
}

TEST_F(SalonBoothsTest, EveryItemOnSaleStandsOnceInItsDepartmentReadyToTap) {
  Build();
  const ItemInforSO* catalogue = E().Assets().LoadData<ItemInforSO>("ItemInforSO");
  ASSERT_NE(catalogue, nullptr);
  const std::vector<Booth*> booths = Booths();
  ASSERT_EQ(booths.size(), std::size(kDepartments));
  std::map<std::string, const Booth*> shownAt;
  for (const Booth* booth : booths) {
    EXPECT_EQ(booth->Owner().Tag(), "Booth");
    const auto* zone = booth->Owner().GetComponent<engine::BoxCollider>();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->isTrigger);
    EXPECT_TRUE(map->booth.Contains(const_cast<Booth*>(booth)));
    // Each item is held by one of the booth's stands and stands under it, so that hiding the
    // stands in the camera's way hides the item with its form.
    std::map<const ClothingDisplayItem*, int> held;
    for (const auto& stand : booth->mannequins)
      for (const auto& item : stand.Get()._items) {
        ++held[&item.Get()];
        EXPECT_NE(item.Get().Owner().GetComponentInParent<Mannequin>(), nullptr);
        EXPECT_EQ(item.Get().Owner().GetComponentInParent<Mannequin>(), &stand.Get()) << item.Get().itemName();
      }
    EXPECT_EQ(held.size(), booth->clothing.size());
    for (const auto& [item, times] : held) EXPECT_EQ(times, 1) << item->itemName();
    for (const auto& ref : booth->clothing) {
      const ClothingDisplayItem& item = ref.Get();
      EXPECT_TRUE(shownAt.emplace(item.itemName(), booth).second) << item.itemName() << " shown twice";
      EXPECT_EQ(item.Owner().Layer(), scenes::kDisplayItemLayer) << item.itemName();
      const auto* tap = item.Owner().GetComponent<engine::BoxCollider>();
      ASSERT_NE(tap, nullptr) << item.itemName();
      EXPECT_FALSE(tap->isTrigger) << item.itemName();
      // The item stands inside the booth's zone, so that standing before it outlines it.
      const glm::vec3 p = item.Owner().GetTransform().Position();
      const glm::vec3 local = glm::inverse(booth->Owner().GetTransform().LocalToWorld()) * glm::vec4(p, 1);
      EXPECT_LT(glm::abs(local.x - zone->center.x), zone->size.x / 2) << item.itemName();
      EXPECT_LT(glm::abs(local.z - zone->center.z), zone->size.z / 2) << item.itemName();
      bool listed = false;
      for (const auto& r : map->clothingDisplayItem.GetValueByKey(item.iType())) listed |= r.TryGet() == &item;
      EXPECT_TRUE(listed) << item.itemName() << " is not in the map's list of its kind";
    }
  }
  // Each kind in the department the plan gives it, every item on sale present.
  const std::map<ItemType, std::string> department = {
      {ItemType::Shirt, "Tops"}, {ItemType::Dress, "Dresses"}, {ItemType::Pant, "Bottoms"}, {ItemType::Skirt, "Bottoms"},
      {ItemType::Belt, "Bottoms"}, {ItemType::Shoes, "Shoes"}, {ItemType::Hat, "Hats"}, {ItemType::Band, "Hats"},
      {ItemType::Bow, "Hats"}, {ItemType::Bigbow, "Hats"}, {ItemType::Headphone, "Hats"}, {ItemType::FullOutfit, "Outfits"},
      {ItemType::Glasses, "Accessories"}, {ItemType::Wing, "Accessories"}, {ItemType::Scarf, "Accessories"},
      {ItemType::Necklace, "Accessories"}, {ItemType::Earing, "Accessories"}, {ItemType::Bracelet, "Accessories"},
      {ItemType::Wallet, "Bags"}, {ItemType::Purse, "Bags"}, {ItemType::Crossbody, "Bags"},
      {ItemType::Shoulderbag, "Bags"}, {ItemType::Backpack, "Bags"}, {ItemType::Handhold, "Bags"}};
  std::size_t onSale = 0;
  for (const auto& [type, name] : department)
    for (const auto& infor : catalogue->CLI(type)) {
      const std::string item = std::string(ItemTypeName(type)) + ItemInforSO::IdOf(infor.itemName);
      const auto found = shownAt.find(item);
      if (!OnSale(infor.unlockBy)) {
        EXPECT_EQ(found, shownAt.end()) << item << " is not for sale here";
        continue;
      }
      ++onSale;
      ASSERT_NE(found, shownAt.end()) << item << " is missing";
      EXPECT_EQ(found->second->Owner().Name(), "Booth" + name) << item;
    }
  EXPECT_EQ(shownAt.size(), onSale);
}

// Before each department, from the follow camera: a picture, the cost, and every item whose
// middle is on the screen answers a tap there.
TEST_F(SalonBoothsTest, EachDepartmentFromThePlayersCameraIsTappableAndInBudget) {
  Build();
  std::uint64_t busiest = 0, busiestDraws = 0;
  for (const auto& d : kDepartments) {
    const float yaw = glm::radians(d.facing);
    const glm::vec2 front(std::sin(yaw), std::cos(yaw)), centre = (d.area.min + d.area.max) * 0.5f;
    const glm::vec2 size = d.area.max - d.area.min;
    const float depth = std::abs(size.x * front.x) + std::abs(size.y * front.y);
    const glm::vec2 stand = centre + front * (depth / 2 + kStandBack);
    Follow({stand.x, 0, stand.y}, {-front.x, 0, -front.y});
    const engine::RenderStats stats = Draw(std::string("department_") + d.name);
    std::printf("%s: %llu triangles, %llu draws\n", d.name, (unsigned long long)stats.triangles,
                (unsigned long long)stats.drawCalls);
    busiest = std::max(busiest, stats.triangles);
    busiestDraws = std::max(busiestDraws, stats.drawCalls);
    EXPECT_LE(stats.triangles, kViewTriangles) << d.name;
    EXPECT_LE(stats.drawCalls, kViewDraws) << d.name;

    const Booth* booth = nullptr;
    for (const Booth* b : Booths())
      if (b->Owner().Name() == std::string("Booth") + d.name) booth = b;
    ASSERT_NE(booth, nullptr) << d.name;
    // A player taps what shows of an item: a back row above the heads of the row before it.
    int seen = 0, reached = 0;
    for (const auto& ref : booth->clothing) {
      const ClothingDisplayItem& item = ref.Get();
      if (!item.Owner().ActiveInHierarchy()) continue;  // hidden: in the camera's way
      const auto* tap = item.Owner().GetComponent<engine::BoxCollider>();
      bool inView = false, hit = false;
      for (float up : {0.9f, 0.7f, 0.5f, 0.3f}) {
        const glm::vec3 local = tap->center + glm::vec3(0, (up - 0.5f) * tap->size.y, 0);
        const auto pixel = OnScreen(item.Owner().GetTransform().LocalToWorld() * glm::vec4(local, 1));
        if (!pixel || pixel->x < 0 || pixel->y < 0 || pixel->x > float(kPhone.x) || pixel->y > float(kPhone.y)) continue;
        inView = true;
        hit |= Tapped(*pixel) == &item;
      }
      if (!inView) continue;
      ++seen;
      if (hit) ++reached;
      else ADD_FAILURE() << d.name << ": no tap on what shows of " << item.itemName() << " reaches it";
    }
    std::printf("%s: %d of %zu items on screen, %d reached by a tap\n", d.name, seen, booth->clothing.size(), reached);
    EXPECT_GE(seen * 2, int(booth->clothing.size())) << d.name << ": most of the department is in view";
  }
  std::printf("busiest department view: %llu triangles, %llu draws\n", (unsigned long long)busiest,
              (unsigned long long)busiestDraws);
}

// Every display model side by side, front and back, for looking at them.
TEST_F(SalonBoothsTest, DisplayModelsSheet) {
  const ItemInforSO* catalogue = E().Assets().LoadData<ItemInforSO>("ItemInforSO");
  ASSERT_NE(catalogue, nullptr);
  std::vector<scenes::BoothDisplayModel*> models;
  std::vector<glm::vec3> heads;  // where the first forms with a head stand, for a close look
  {
    const engine::World::BuildScope scope(W());
    int n = 0;
    for (ItemType type : {ItemType::Shirt, ItemType::Dress, ItemType::FullOutfit, ItemType::Pant, ItemType::Skirt, ItemType::Belt,
                          ItemType::Shoes, ItemType::Hat, ItemType::Band, ItemType::Bow, ItemType::Bigbow, ItemType::Headphone,
                          ItemType::Glasses, ItemType::Earing, ItemType::Wing, ItemType::Scarf, ItemType::Necklace,
                          ItemType::Bracelet, ItemType::Wallet, ItemType::Purse, ItemType::Crossbody, ItemType::Shoulderbag,
                          ItemType::Backpack, ItemType::Handhold})
      for (const auto& infor : catalogue->CLI(type)) {
        auto& o = engine::CreateObject("display");
        o.GetTransform().SetPosition({float(n % 20) * 0.8f, 0, -float(n / 20) * 3.f});
        auto& m = o.AddComponent<scenes::BoothDisplayModel>();
        m.key = scenes::DisplayKey(ItemTypeName(type), ItemInforSO::IdOf(infor.itemName));
        models.push_back(&m);
        if ((type == ItemType::Glasses || type == ItemType::Earing) && heads.size() < 3) heads.push_back(o.GetTransform().Position());
        ++n;
      }
  }
  for (int frame = 0; frame < 600 && !std::all_of(models.begin(), models.end(), [](auto* m) { return m->Loaded(); }); ++frame)
    Frames(1);
  for (auto* m : models) EXPECT_TRUE(m->Loaded()) << m->key;
  const float rows = float((models.size() + 19) / 20);
  engine::Camera& camera = Camera();
  camera.fieldOfView = 40;
  for (float side : {1.f, -1.f}) {
    const glm::vec3 middle{7.6f, 1, -(rows - 1) * 1.5f};
    camera.Owner().GetTransform().SetPosition(middle + glm::vec3(0, 6, 26 * side));
    camera.Owner().GetTransform().LookAt(middle);
    Frames(1);
    Draw(side < 0 ? "display_front" : "display_back", {1600, 1200});  // the models face -z
  }
  ASSERT_FALSE(heads.empty());
  camera.fieldOfView = 30;
  for (float side : {1.f, -1.f}) {
    camera.Owner().GetTransform().SetPosition(heads.front() + glm::vec3(0.8f, 2.1f, 2.6f * side));
    camera.Owner().GetTransform().LookAt(heads.front() + glm::vec3(0.8f, 1.8f, 0));
    Frames(1);
    Draw(side < 0 ? "display_heads_front" : "display_heads_back", {800, 600});
  }
}

}  // namespace
