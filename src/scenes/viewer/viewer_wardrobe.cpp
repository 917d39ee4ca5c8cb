/*
 * Fills a row of buttons that dress, recolour and switch the dolls. The asset list is read once
 * into names by kind, and one Wardrobe, shared by all the button handlers, remembers the current
 * kind, the last item of each kind and the colour. Step and Recolour act on the kind that NextKind
 * selected, and most actions report through the label.
 */
#include "scenes/viewer/viewer_wardrobe.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "character/character.h"
#include "character/items/base_item.h"
#include "character/items/draft_string.h"
#include "engine/assets/asset_store.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/color.h"
#include "engine/ui/text/text.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

constexpr glm::vec2 kButtonSize{160, 112};
constexpr float kButtonGap = 14;
constexpr std::string_view kItems = "models/items/Female/";

// Every baked item by kind, in name order, as the catalogue of the content lists them.
std::map<ItemType, std::vector<std::string>> ItemsByKind() {
  std::map<ItemType, std::vector<std::string>> kinds;
  for (const engine::AssetEntry& e : engine::Engine::Get().Assets().Locations("models")) {
    // A prefix test: rfind from position 0 can match only at the start of the key.
    if (e.key.rfind(kItems, 0) != 0) continue;
    const std::string rest = e.key.substr(kItems.size());
    const auto slash = rest.find('/');
    if (slash == std::string::npos) continue;
    // Example: "models/items/Female/Hair/long" leaves "Hair/long", which is split into the kind's
    // name "Hair" and the item "long". Folders that name no kind are skipped, so a kind in the map
    // has at least one item.
    if (const auto kind = ItemTypeNamed(rest.substr(0, slash))) kinds[*kind].push_back(rest.substr(slash + 1));
  }
  for (auto& [kind, names] : kinds) std::sort(names.begin(), names.end());
  return kinds;
}

// One state serves all the characters: they are stepped to the same item together. The names in
// items stay fixed after the build, which keeps the indices in at valid.
struct Wardrobe {
  std::vector<engine::Ref<Character>> characters;
  std::map<ItemType, std::vector<std::string>> items;
  ItemType kind = ItemType::Hair;
  std::map<ItemType, int> at;  // the item of each kind put on last
  int colour = 0;
  engine::Ref<engine::Text> label;

  void Say(const std::string& text) {
    if (engine::Text* t = label.TryGet()) t->SetText(text);
  }
  void NextKind() {
    if (items.empty()) return Say("no items baked");
    // upper_bound finds the next larger kind even if the current one has no items and so is not in
    // the map; past the last kind it wraps to the first.
    auto it = items.upper_bound(kind);
    kind = it == items.end() ? items.begin()->first : it->first;
    Say(std::string(ItemTypeName(kind)));
  }
  void Step(int by) {
    const auto found = items.find(kind);
    if (found == items.end() || found->second.empty()) return Say("no " + std::string(ItemTypeName(kind)));
    const auto& names = found->second;
    const int count = static_cast<int>(names.size());
    // -1 marks a kind from which nothing has been put on yet, so there is no old item to take off.
    int& i = at.try_emplace(kind, -1).first->second;
    // Copied before i moves on, because i is a reference into the map.
    const std::string old = i >= 0 ? names[static_cast<std::size_t>(i)] : "";
    // In C++ the remainder of a negative number is not positive, hence the added count: with 5
    // names, stepping back from 0 gives -1, then 4.
    i = ((i + by) % count + count) % count;
    const std::string name = names[static_cast<std::size_t>(i)];
    for (const auto& ref : characters)
      if (Character* c = ref.TryGet()) {
        if (!old.empty()) c->UnequipItem(kind, old);
        c->EquipItem(kind, name, 0, nullptr, false, glm::vec4(0), 0);
      }
    Say(name);
  }
  void Recolour() {
    // Advances before use, so the first press takes entry 1, and entry 0 comes round after the
    // last. The palette must not be empty.
    colour = (colour + 1) % static_cast<int>(DraftString::hexItemColor.size());
    const glm::vec4 rgb = engine::ParseHexColor(DraftString::hexItemColor[static_cast<std::size_t>(colour)]).value_or(glm::vec4(1));
    // Only the first item of the kind is coloured; a character without one is passed over, while
    // the label still shows the colour.
    for (const auto& ref : characters)
      if (Character* c = ref.TryGet())
        if (BaseItem* item = c->FirstItem(kind)) item->SetColor(rgb, colour + 1);
    Say(std::string(DraftString::hexItemColor[static_cast<std::size_t>(colour)]));
  }
  // Each character moves on from its own gender, so Female, Male, WeirdFemale becomes Male,
  // WeirdFemale, Female and the three stay different.
  void NextGender() {
    for (const auto& ref : characters)
      if (Character* c = ref.TryGet()) {
        const GenderType g = c->CurrentGender();
        c->SwitchGender(g == GenderType::Female ? GenderType::Male
                        : g == GenderType::Male ? GenderType::WeirdFemale
                                                : GenderType::Female);
      }
  }
  void Undress() {
    for (const auto& ref : characters)
      if (Character* c = ref.TryGet()) c->UnequipAll();
    // Forgets the indices too, so the next Step does not try to remove items that are already off.
    at.clear();
    Say("");
  }
};

void AddButton(engine::SceneObject& bar, int index, const char* name, const char* label, std::function<void()> press) {
  kit::ButtonParts b = kit::PillButton(bar, name, label, kit::Role::Title, kButtonSize);
  b.label.fontSize = kit::size::kMinText + 6;
  kit::Place(b.object, {0, 0.5f}, {index * (kButtonSize.x + kButtonGap), 0});
  b.button.onClick.Add(&b.object, std::move(press));
}

}  // namespace

void BuildViewerWardrobe(engine::SceneObject& screen, std::vector<engine::Ref<Character>> characters) {
  auto wardrobe = std::make_shared<Wardrobe>();
  wardrobe->characters = std::move(characters);
  wardrobe->items = ItemsByKind();
  // Sits 130 below the state row's offset of -40; with rows 112 high, that leaves a gap of 18.
  engine::SceneObject& bar = kit::Box("Wardrobe", screen, {6 * (kButtonSize.x + kButtonGap), kButtonSize.y}, {0, 1}, {30, -170});
  AddButton(bar, 0, "kindBtn", "Kind", [wardrobe] { wardrobe->NextKind(); });
  AddButton(bar, 1, "prevBtn", "<", [wardrobe] { wardrobe->Step(-1); });
  AddButton(bar, 2, "nextBtn", ">", [wardrobe] { wardrobe->Step(1); });
  AddButton(bar, 3, "colourBtn", "Colour", [wardrobe] { wardrobe->Recolour(); });
  AddButton(bar, 4, "genderBtn", "Gender", [wardrobe] { wardrobe->NextGender(); });
  AddButton(bar, 5, "undressBtn", "Undress", [wardrobe] { wardrobe->Undress(); });
  kit::LabelStyle style;
  style.size = kit::size::kMinText + 8;
  // The label is set after the handlers are made, which works because they share the Wardrobe and
  // Say looks the label up when called.
  wardrobe->label = kit::AddLabel(kit::Box("itemLabel", screen, {700, 70}, {0.5f, 0}, {0, 712}), "itemLabel",
                                  std::string(ItemTypeName(wardrobe->kind)), style);
}

}  // namespace scenes
