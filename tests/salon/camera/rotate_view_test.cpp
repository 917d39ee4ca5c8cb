// The room's input area: drags turn the camera rig, taps that did not drag reach what the camera
// sees under the finger (a display item, or a world-space button), on their own layers only.
#include <cmath>

#include <gtest/gtest.h>

#include "character/user_data.h"
#include "character/user_data_service.h"
#include "engine/events/event_bus.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "events/item_event.h"
#include "salon/booths/clothing_display_item.h"
#include "salon/camera/rotate_view.h"
#include "engine/ui_fixture.h"

namespace {

constexpr int kItemLayer = 9, kButtonLayer = 5;

struct Wearer : engine::Component {
  std::vector<std::string> worn;
  void OnCreated() override { engine::Bus::Listen<ItemEvent>(this); }
  void OnBusEvent(const ItemEvent& e) {
    if (e.EventType == ItemEventType::EquipItem) worn.push_back(e.itemId);
  }
};

class RotateViewTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    UserData::SetInstance(nullptr);
    UserDataService::LoadUserData();
    auto& camera = engine::CreateObject("Camera");
    camera.GetTransform().SetPosition({0, 1, -6});
    camera.AddComponent<engine::Camera>().fieldOfView = 60;
    rig = &engine::CreateObject("playerRotation");
    wearer = &engine::CreateObject("Wearer").AddComponent<Wearer>();

    auto& area = At("roomInput", {540, 960}, {1080, 1920});
    area.AddComponent<engine::UiImage>().color = glm::vec4(0);
    view = &area.AddComponent<RotateView>();
    view->camRotation = *rig;
    view->layer = 1u << kItemLayer;
    view->canvasLayer = 1u << kButtonLayer;

    // A display item straight ahead of the camera (the screen centre), a world-space button just
    // right of it.
    auto& shirt = engine::CreateObject("Shirt07");
    shirt.SetLayer(kItemLayer);
    shirt.AddComponent<engine::BoxCollider>().size = {1, 2, 0.5f};
    item = &shirt.AddComponent<ClothingDisplayItem>();
    item->itemType = ItemType::Shirt;
    item->itemId = "07";
    auto& badge = engine::CreateObject("badge");
    badge.GetTransform().SetPosition({1.1f, 1, 0});
    badge.SetLayer(kButtonLayer);
    badge.AddComponent<engine::BoxCollider>().size = {1, 1, 0.2f};
    badge.AddComponent<engine::Button>().onClick.Add(&badge, [this] { ++pressed; });
    Frames(2);
    item->ShowOutLine();  // she stands in its booth's zone
  }

  // The rig's turn in (-180, 180].
  float Yaw() const {
    const float y = std::fmod(rig->GetTransform().EulerAngles().y, 360.f);
    return y > 180 ? y - 360 : y <= -180 ? y + 360 : y;
  }

  engine::SceneObject* rig = nullptr;
  RotateView* view = nullptr;
  ClothingDisplayItem* item = nullptr;
  Wearer* wearer = nullptr;
  int pressed = 0;
};

TEST_F(RotateViewTest, ATapClicksWhatIsUnderTheFingerOnItsLayer) {
  Tap({540, 960});
  EXPECT_EQ(wearer->worn, (std::vector<std::string>{"07"}));
  Tap({540 + 305, 960});  // the button, just right of the item
  EXPECT_EQ(pressed, 1);
  Tap({540, 1700});  // nothing there
  EXPECT_EQ(wearer->worn.size(), 1u);
  EXPECT_EQ(pressed, 1);
  EXPECT_NEAR(Yaw(), 0, 1e-3f);

  view->layer = 1u << kButtonLayer;  // another layer: the item is not what taps look for
  Tap({540, 960});
  EXPECT_EQ(wearer->worn.size(), 1u);
}

TEST_F(RotateViewTest, ADragTurnsTheRigWithoutClickingAndTheNextTapClicksAgain) {
  Drag({540, 960}, {840, 960});
  const float turned = Yaw();
  EXPECT_GT(turned, 5);  // rightward drag: the rig turns to the right (yaw grows)
  EXPECT_TRUE(wearer->worn.empty());
  Drag({840, 960}, {540, 960});
  EXPECT_NEAR(Yaw(), 0, 0.5f);  // the same drag back turns it back
  Tap({540, 960});
  EXPECT_EQ(wearer->worn, (std::vector<std::string>{"07"}));
}

}  // namespace
