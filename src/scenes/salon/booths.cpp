// The booths: departments of the plan filled from the catalogue, one form per item.
#include "scenes/salon/booths.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/trigonometric.hpp>

#include "character/item_infor_so.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/outline.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rounded_rect.h"
#include "engine/ui/layout/rect_transform.h"
#include "salon/booths/booth.h"
#include "salon/booths/clothing_display_item.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/counters.h"
#include "scenes/kit/parts.h"
#include "scenes/places/places.h"
#include "scenes/salon/booth_display.h"
#include "scenes/salon/room_nav.h"

namespace scenes {
namespace {

// How a department stands its items: which kinds, the gap between forms in a row and between
// rows, how far each back row is raised, and how much the forms are enlarged (small things).
struct Stand {
  const char* department;
  std::vector<ItemType> kinds;
  float gap, rowGap, rise, scale;
  float top;  // the form's height at scale 1, for the badge and the tap box
};
const std::vector<Stand>& Stands() {
  static const std::vector<Stand> stands = {
      {"Tops", {ItemType::Shirt}, 0.72f, 1.1f, 0.35f, 1.f, 1.62f},
      {"Dresses", {ItemType::Dress}, 0.85f, 1.2f, 0.35f, 1.f, 1.62f},
      {"Bottoms", {ItemType::Pant, ItemType::Skirt, ItemType::Belt}, 0.7f, 0.95f, 0.3f, 1.f, 1.3f},
      {"Shoes", {ItemType::Shoes}, 0.7f, 0.95f, 0.35f, 1.8f, 0.45f},
      {"Hats", {ItemType::Hat, ItemType::Band, ItemType::Bow, ItemType::Bigbow, ItemType::Headphone}, 0.6f, 0.8f,
       0.3f, 1.f, 2.25f},
      {"Outfits", {ItemType::FullOutfit}, 0.85f, 1.2f, 0.3f, 1.f, 1.62f},
      {"Accessories", {ItemType::Glasses, ItemType::Wing, ItemType::Scarf, ItemType::Necklace, ItemType::Earing,
                       ItemType::Bracelet},
       0.6f, 0.8f, 0.3f, 1.f, 2.25f},
      {"Bags", {ItemType::Wallet, ItemType::Purse, ItemType::Crossbody, ItemType::Shoulderbag, ItemType::Backpack,
                ItemType::Handhold},
       0.62f, 0.85f, 0.3f, 1.f, 1.62f},
  };
  return stands;
}

constexpr float kApron = 2.f;         // the zone's floor before the front row, at most
constexpr float kZoneHeight = 2.6f;
constexpr float kFrontInset = 0.55f;  // the front row's distance from the area's front edge
constexpr float kBadgeFloor = 0.05f;  // a badge's bottom above the floor or riser it stands on
constexpr float kBackBadgeShare = 0.6f;  // a back row's badges are smaller: they stand between forms
constexpr glm::vec2 kBadge{240, 120};  // canvas units; a badge is as wide as 0.97 of the gap
constexpr float kBadgeShare = 0.97f;
constexpr float kFootprintMargin = 0.2f;  // the walkable ground keeps this far from the forms
constexpr glm::vec4 kRiserColour{0.98f, 0.84f, 0.93f, 1};
constexpr glm::vec4 kOutlineColour{1, 1, 1, 1};
constexpr float kOutlineWidth = 5;

constexpr float kBadgeReach = 10;  // badges draw while the camera is this near the front (x, z)

// Far badges are too small to read and cost as much as near ones, and from behind a booth they
// read mirrored: a booth's canvas draws only while the main camera is before its front and
// within reach of it.
class BadgeReach : public engine::Component {
 public:
  glm::vec2 front{0}, facing{0, 1};
  std::vector<engine::Ref<engine::Canvas>> canvases;  // one a row

  void OnLateFrame() override {
    if (!camera_.TryGet()) camera_ = Owner().GetWorld().FindFirst<engine::Camera>();
    const engine::Camera* eye = camera_.TryGet();
    if (!eye) return;
    const glm::vec3 at = eye->Owner().GetTransform().Position();
    const glm::vec2 away = glm::vec2(at.x, at.z) - front;
    const bool near = glm::length(away) < kBadgeReach && glm::dot(away, facing) > 0;
    // The whole canvas object goes, so that its buttons' hooks stop too.
    for (const auto& canvas : canvases)
      if (engine::Canvas* c = canvas.TryGet(); c && c->Owner().ActiveSelf() != near) c->Owner().SetActive(near);
  }

 private:
  engine::Ref<engine::Camera> camera_;
};

bool OnDisplay(UnlockBy way) {
  return way == UnlockBy::Free || way == UnlockBy::Gold || way == UnlockBy::Ads || way == UnlockBy::LuckyBox;
}

// The stars an item needs, from the catalogue's star locks (by item name, with or without its
// separator); 0 for an item without one.
int StarsOf(const ItemInforSO& catalogue, const ItemInforSO::ItemInfor& entry, const std::string& name) {
  for (const auto& e : catalogue.limitedStarItem.dicts)
    if (e && (e->Key == name || e->Key == entry.itemName)) return e->Value;
  return 0;
}

struct Entry {
  ItemType type;
  const ItemInforSO::ItemInfor* infor;
};

// A badge's face: an icon disc overlapping a plum pill with a big number, laid out for reading
// from across a department (the number takes most of the badge).
constexpr float kDisc = 104;  // the icon disc at the badge's left
// A small badge (a back row's) rounds its ends in fewer steps: they are a few pixels across.
constexpr int kSmallBadgeSteps = 5;
kit::Counter BadgePill(engine::SceneObject& box, std::string name, std::string icon, std::string value, bool small) {
  engine::SceneObject& root = kit::Stretched(std::move(name), box);
  engine::SceneObject& pill = kit::Box("Pill", root, {kBadge.x - 30, 88}, {1, 0.5f});
  kit::ShapeStyle style;
  style.face = kit::colour::kPlum;
  style.lip = kit::colour::kPlumLip;
  style.radius = 44;
  style.rim = 6;
  style.lipHeight = 8;
  engine::RoundedRect& shape = kit::AddShape(pill, style);
  shape.touchable = false;
  if (small) shape.cornerSteps = kSmallBadgeSteps;
  kit::LabelStyle number;
  number.size = 72;
  number.outline = 0;
  engine::Text& text = kit::AddLabel(pill, "Value", std::move(value), number);
  kit::RectOf(text.Owner()).Stretch(kDisc - 30 + 4, 0, 12, 0);  // right of the disc
  kit::IconGraphic& picture = kit::AddIcon(root, std::move(icon), {kDisc, kDisc}, {0, 0.5f});
  return {root, text, picture};
}

// The item's badges in its row's canvas: gold price, ad mark or star total, inside the button
// that taps the item (named after it), which shows whenever a badge does. A clear face takes the
// touch over the whole badge.
void AddBadges(ClothingDisplayItem& item, engine::SceneObject& canvas, glm::vec2 at, float scale) {
  engine::SceneObject& box = kit::Box(item.itemName() + "Badge", canvas, kBadge, {0.5f, 0.5f}, at);
  box.GetTransform().SetLocalScale(glm::vec3(scale));
  box.AddComponent<CDICanvas>();
  engine::SceneObject& press = kit::Stretched(item.itemName(), box, 0, -10, 0, -10);
  press.AddComponent<engine::UiImage>().color = glm::vec4(0);
  auto& button = press.AddComponent<engine::Button>();
  const bool small = scale < 1;
  kit::Counter gold = BadgePill(press, "unlockBtn", "coin", std::to_string(item.price), small);
  engine::SceneObject& ad = kit::Box("adsUnlockBtn", press, {kBadge.y * 1.4f, kBadge.y});
  ad.AddComponent<kit::IconGraphic>("ad_play");
  kit::Counter star = BadgePill(press, "starRequiredObj", "star", std::to_string(item.starsRequired), small);
  for (engine::SceneObject* o : {&gold.object, &ad, &star.object, &press}) o->SetActive(false);
  item.unlockBtn = &gold.object;
  item.priceTxt = &gold.value;
  item.adsUnlockBtn = &ad;
  item.starRequiredObj = &star.object;
  item.starRequiredTxt = &star.value;
  item.onclickBtn = &button;
}

// The floor a department's zone may take before its front: kApron, or half the way to the next
// department straight ahead, so that facing departments' zones never overlap.
float ApronOf(const Department& d, glm::vec2 centre, glm::vec2 front, float depth) {
  for (float t = 0; t < 2 * kApron; t += 0.05f) {
    const glm::vec2 p = centre + front * (depth / 2 + t);
    for (const Department& other : kDepartments)
      if (&other != &d && p.x > other.area.min.x && p.x < other.area.max.x && p.y > other.area.min.y &&
          p.y < other.area.max.y)
        return t / 2;
  }
  return kApron;
}

void BuildBooth(engine::SceneObject& room, const Department& d, const Stand& s, const std::vector<Entry>& entries,
                const ItemInforSO& catalogue, MapNavigator& map) {
  const glm::vec2 size = d.area.max - d.area.min, centre = (d.area.max + d.area.min) * 0.5f;
  const float yaw = glm::radians(d.facing);
  const glm::vec2 across(std::cos(yaw), -std::sin(yaw)), front(std::sin(yaw), std::cos(yaw));
  const float width = std::abs(size.x * across.x) + std::abs(size.y * across.y);
  const float depth = std::abs(size.x * front.x) + std::abs(size.y * front.y);

  engine::SceneObject& o = engine::CreateObject(std::string("Booth") + d.name);
  o.SetParent(&room, false);
  o.GetTransform().SetLocalPosition({centre.x, 0, centre.y});
  o.GetTransform().SetLocalEulerAngles({0, d.facing, 0});
  o.SetTag("Booth");
  auto& booth = o.AddComponent<Booth>();
  auto& zone = o.AddComponent<engine::BoxCollider>();
  zone.isTrigger = true;
  const float apron = ApronOf(d, centre, front, depth);
  zone.size = {width, kZoneHeight, depth + apron};
  zone.center = {0, kZoneHeight / 2, apron / 2};
  map.booth.Add(&booth, true);
  engine::SceneObject& world = room.Parent() ? *room.Parent() : room;  // the walkable ground outlives the room's hiding
  AddNavBlock(world, {centre.x, 0, centre.y}, size + 2 * kFootprintMargin);

  const float canvasScale = s.gap * kBadgeShare / kBadge.x;  // world units per canvas unit

  auto& reach = o.AddComponent<BadgeReach>();
  reach.front = centre + front * (depth / 2);
  reach.facing = front;
  // A row's badges stand on the floor before it (the front row) or on the front edge of its riser,
  // at the feet of its forms, in a canvas of their own read from the front that goes out of sight
  // with the row.
  const auto badgeCanvas = [&](engine::SceneObject& row, float z) -> engine::SceneObject& {
    engine::SceneObject& c = engine::CreateObject("Badges");
    c.SetParent(&row, false);
    c.GetTransform().SetLocalPosition({0, 0, z});
    c.GetTransform().SetLocalEulerAngles({0, 180, 0});  // read from the front
    c.GetTransform().SetLocalScale(glm::vec3(canvasScale));
    c.AddComponent<engine::RectTransform>().sizeDelta = {width / canvasScale, 8 / canvasScale};
    reach.canvases.push_back(&c.AddComponent<engine::Canvas>(engine::CanvasMode::World));
    return c;
  };

  // Every other row holds one form fewer, so that its forms stand in the gaps of the row before.
  const int perRow = std::max(2, int(std::floor(width / s.gap)));
  std::vector<int> firsts{0};
  for (int r = 0; firsts.back() < int(entries.size()); ++r) firsts.push_back(firsts.back() + perRow - r % 2);
  const int rows = int(firsts.size()) - 1;
  const auto riserMaterial = std::make_shared<engine::Material>();
  riserMaterial->baseColor = kRiserColour;
  riserMaterial->gloss = 0.45f;
  // Each row is one stand (a Mannequin holding the row's items): its riser and its forms go out
  // of sight together while the booth stands between the camera and the player.
  for (int r = 0; r < rows; ++r) {
    const int first = firsts[std::size_t(r)], count = std::min(firsts[std::size_t(r) + 1], int(entries.size())) - first;
    const float z = depth / 2 - kFrontInset - float(r) * s.rowGap, lift = float(r) * s.rise;
    engine::SceneObject& standObject = engine::CreateObject("Stand");
    standObject.SetParent(&o, false);
    engine::SceneObject& canvasObject = badgeCanvas(standObject, r == 0 ? depth / 2 + 0.05f : z + s.rowGap / 2 + 0.02f);
    const float badgeScale = r == 0 ? 1.f : kBackBadgeShare;
    auto& stand = standObject.AddComponent<Mannequin>();
    booth.mannequins.push_back(&stand);
    if (lift > 0) {
      engine::SceneObject& riser = engine::CreateObject("Riser");
      riser.SetParent(&standObject, false);
      riser.GetTransform().SetLocalPosition({0, lift / 2, z});
      auto& mr = riser.AddComponent<engine::MeshRenderer>();
      mr.mesh = engine::MakeBox({float(count) * s.gap + 0.3f, lift, s.rowGap});
      mr.materials = {riserMaterial};
      mr.castsOutline = false;
    }
    for (int k = 0; k < count; ++k) {
      const Entry& e = entries[std::size_t(first + k)];
      const std::string id = ItemInforSO::IdOf(e.infor->itemName);
      const float x = (float(k) - float(count - 1) / 2) * s.gap;

      engine::SceneObject& formObject = engine::CreateObject("Form");
      formObject.SetParent(&standObject, false);
      formObject.GetTransform().SetLocalPosition({x, lift, z});
      formObject.GetTransform().SetLocalScale(glm::vec3(s.scale));
      formObject.GetTransform().SetLocalEulerAngles({0, 180, 0});  // display models face their -z

      engine::SceneObject& body = engine::CreateObject(std::string(ItemTypeName(e.type)) + id + "Display");
      body.SetParent(&formObject, false);
      body.SetLayer(kDisplayItemLayer);
      auto& item = body.AddComponent<ClothingDisplayItem>();
      item.itemType = e.type;
      item.itemId = id;
      item.unlockBy = e.infor->unlockBy;
      item.price = e.infor->price;
      item.starsRequired = StarsOf(catalogue, *e.infor, item.itemName());
      if (auto icon = catalogue.GetIcon(e.type, id)) item.icon = *icon;
      auto& model = body.AddComponent<BoothDisplayModel>();
      model.key = DisplayKey(ItemTypeName(e.type), id);
      model.fallback = WornKey(ItemTypeName(e.type), id);
      auto& outline = body.AddComponent<engine::Outline>();
      outline.color = kOutlineColour;
      outline.width = kOutlineWidth;
      outline.SetEnabled(false);
      item.newOutLine = &body;
      auto& tap = body.AddComponent<engine::BoxCollider>();
      tap.size = {s.gap * 0.9f / s.scale, s.top, 0.6f};
      tap.center = {0, s.top / 2, 0};
      // Each badge stands at its form's feet: the front row's on the floor before the bases, a
      // back row's on its riser, between the forms of the row before.
      const float badgeY = lift + kBadgeFloor + badgeScale * kBadge.y * canvasScale / 2;
      AddBadges(item, canvasObject, {-x / canvasScale, badgeY / canvasScale}, badgeScale);

      stand._items.push_back(&item);
      booth.clothing.push_back(&item);
      auto list = map.clothingDisplayItem.GetValueByKey(e.type);
      list.push_back(&item);
      map.clothingDisplayItem.SetValueByKey(e.type, std::move(list), true);
    }
  }
}

}  // namespace

void BuildBooths(engine::SceneObject& room, MapNavigator& map) {
  const ItemInforSO* catalogue = engine::Engine::Get().Assets().LoadData<ItemInforSO>("ItemInforSO");
  if (!catalogue) throw std::runtime_error("BuildBooths: the item catalogue (tables/ItemInforSO.json) cannot be read");
  for (const Department& d : kDepartments) {
    const auto stand = std::find_if(Stands().begin(), Stands().end(),
                                    [&](const Stand& s) { return std::string(s.department) == d.name; });
    if (stand == Stands().end()) continue;
    std::vector<Entry> entries;
    for (ItemType type : stand->kinds)
      for (const auto& infor : catalogue->CLI(type))
        if (OnDisplay(infor.unlockBy)) entries.push_back({type, &infor});
    BuildBooth(room, d, *stand, entries, *catalogue, map);
  }
}

}  // namespace scenes
