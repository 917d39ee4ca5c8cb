// A bot's outfit completed at once when the show begins.
#include <algorithm>

#include "character/item_event_rs.h"
#include "character/user_data_service.h"
#include "engine/core/random.h"
#include "salon/booths/clothing_display_item.h"
#include "salon/bots/bot.h"
#include "salon/bots/bot_palettes.h"

void Bot::UsePresetItem() {
  UnequipAll();
  for (const DraftItem& item : items)
    EquipItem(item.itemtype, std::string(ItemTypeName(item.itemtype)) + item.itemId, 0, nullptr, false, glm::vec4(0), 0);
}

void Bot::AutoEquipItem() {
  EndService(nullptr);
  if (usePresetItem) {
    UsePresetItem();
    return;
  }
  if (!_hasSwitchModifyPath) SwitchModifyPath(false);
  const bool few = _pickItem == PickItem::FewItems;
  if (few) defaultClothing = ShuffledPlan(defaultClothing);
  const bool first = UserDataService::GetPlayCount() == 0;
  // A comic rival changes into her set from scratch, her face included: the face she put on at
  // a station goes with the rest, so she puts on her set's own again.
  if (first && (_silly1 || _silly2)) {
    UnequipAll();
    bemotion = false;
  }
  const auto fromSet = [&](const DictionaryLite<ItemType, std::string>& set, bool on, ItemType t) {
    return first && on && set.Contains(t);
  };
  const bool directBeard = fromSet(_sillySet1, _silly1, ItemType::Beard);
  const auto steps = ShowTimeSteps(defaultClothing, [this](ItemType t) { return WornCount(t); }, few, bemotion, directBeard);
  auto& random = engine::Random::Shared();
  for (const ShowTimeStep& step : steps) {
    switch (step.kind) {
      case ShowTimeKind::DirectBeard: {
        const std::string id = _sillySet1.GetValueByKey(ItemType::Beard);
        EquipItem(ItemType::Beard, "Beard" + id, ItemEventRS::ItemGetScore(ItemType::Beard, id), nullptr, false, glm::vec4(0), 0);
        break;
      }
      case ShowTimeKind::Clothing: {
        glm::vec4 color;
        if (ClothingDisplayItem* item = ChooseDisplayItem(step.itemType, color)) EquipChosen(item->iType(), item->iId(), color);
        break;
      }
      case ShowTimeKind::Emotion: {
        std::string id = TwoDigits(1 + random.Range(0, 18));
        if (fromSet(_sillySet1, _silly1, ItemType::Emotion)) id = _sillySet1.GetValueByKey(ItemType::Emotion);
        else if (fromSet(_sillySet2, _silly2, ItemType::Emotion)) id = _sillySet2.GetValueByKey(ItemType::Emotion);
        EquipEmotion("Emotion" + id, nullptr);
        break;
      }
      case ShowTimeKind::Hair: {
        std::string id = TwoDigits(1 + random.Range(0, 48));
        glm::vec4 color(0);
        if (fromSet(_sillySet1, _silly1, ItemType::Hair)) {
          id = _sillySet1.GetValueByKey(ItemType::Hair);
          color = HtmlColor(BotPalettes::hexSillyBotColor[0]);
        } else if (fromSet(_sillySet2, _silly2, ItemType::Hair)) {
          id = _sillySet2.GetValueByKey(ItemType::Hair);
        }
        EquipChosen(ItemType::Hair, id, color);
        break;
      }
    }
  }
  // Her plan may hold no face: the one taken off with the rest goes back on, or her face would
  // show as a blank mask.
  const bool faceStep = std::any_of(steps.begin(), steps.end(), [](const ShowTimeStep& s) { return s.kind == ShowTimeKind::Emotion; });
  if (first && (_silly1 || _silly2) && !faceStep) {
    const auto& set = _silly1 ? _sillySet1 : _sillySet2;
    EquipEmotion("Emotion" + (set.Contains(ItemType::Emotion) ? set.GetValueByKey(ItemType::Emotion) : TwoDigits(1 + random.Range(0, 18))), nullptr);
  }
  if (first && _silly2 && dirtPrank) dirtPrank(*this);
}
