#pragma once
// A small catalogue and a catalogue manager built on it, for the item tests. The fixture owns the
// catalogue; the manager is a component of its own object, built so that its data is in place
// before it is created, and stepped through its first frame. Every EquipItem raised is recorded.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "character/item_infor_manager.h"
#include "character/user_data_service.h"
#include "engine/events/event_bus.h"
#include "events/item_event.h"
#include "support/engine_fixture.h"

inline ItemInforSO::ItemInfor Entry(std::string name,
                                    std::initializer_list<std::pair<const char*, int>> scores,
                                    int price = 0) {
  ItemInforSO::ItemInfor entry;
  entry.itemName = std::move(name);
  entry.price = price;
  for (const auto& [group, score] : scores) entry.score.Add(group, score);
  return entry;
}

inline ItemSlotRef Slot(std::initializer_list<ItemType> kinds) {
  return std::make_shared<ItemSlot>(ItemSlot{kinds});
}

// Records the kind and id of every EquipItem.
struct EquipEar : engine::Component {
  std::vector<std::pair<ItemType, std::string>> equipped;
  void OnCreated() override { engine::Bus::Listen<ItemEvent>(this); }
  void OnBusEvent(const ItemEvent& e) {
    if (e.EventType == ItemEventType::EquipItem) equipped.emplace_back(e.itemType, e.itemId);
  }
};

class ItemManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UserData::SetInstance(nullptr);
    catalogue = std::make_unique<ItemInforSO>();
    data.themeGroup.Add("beach", {"Beach Party", "Surf Day"});
    data.themeGroup.Add("gala", {"Red Carpet"});
    ear = &engine::CreateObject("Ear").AddComponent<EquipEar>();
  }
  void TearDown() override {
    if (auto* alive =
            ref.TryGet()) {  // the hooks are process-wide: never leave them to a dead test
      engine::Destroy(&alive->Owner());
      Frames(1);
    }
    EngineTest::TearDown();
  }
  std::vector<ItemInforSO::ItemInfor>& List(ItemType type) { return *catalogue->MutableList(type); }
  // Creates the manager over `catalogue` and `data` and runs its first frame.
  ItemInforManager& Build() {
    {
      engine::World::BuildScope scope(W());
      manager = &engine::CreateObject("Items").AddComponent<ItemInforManager>();
      manager->itemScoreData = catalogue.get();
      manager->SetData(data);
      ref = manager;
    }
    Frames(1);
    return *manager;
  }
  std::vector<std::pair<ItemType, std::string>>& Equipped() { return ear->equipped; }

  std::unique_ptr<ItemInforSO> catalogue;
  ItemInforManagerData data;
  ItemInforManager* manager = nullptr;
  engine::Ref<ItemInforManager> ref;
  EquipEar* ear = nullptr;
};
