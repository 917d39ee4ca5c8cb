// What swings on a character: long hair hangs on strips from the head that rest on the upper
// body, fly out in a quick turn and settle back where they hang.
#include <glm/gtc/quaternion.hpp>

#include "character/items/base_item.h"
#include "engine/cloth/cloth.h"
#include "engine/cloth/cloth_collider.h"
#include "scenes/character_fixture.h"

namespace {

class ClothOnCharacter : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    items = {{"Hair30", {{}, false, true}}};
    c = &Make(false);
    c->SwitchGender(GenderType::Female);
    Frames(1);
    Equip(*c, ItemType::Hair, "Hair30");
    Settle();
    Frames(2);
  }
  engine::Cloth* HairCloth() const {
    for (const auto& ref : c->currentItemEquip.GetValueByKey(ItemType::Hair))
      if (BaseItem* item = ref.TryGet()) return item->mCloth();
    return nullptr;
  }
  // Each chain's last bone, in the space of the bone the chains hang from (so that the idle's
  // nods do not count).
  std::vector<glm::vec3> Ends() const {
    std::vector<glm::vec3> ends;
    for (const auto& chain : HairCloth()->chains) {
      const glm::mat4 toLocal = glm::inverse(chain.front()->Parent()->GetTransform().LocalToWorld());
      ends.push_back(glm::vec3(toLocal * glm::vec4(chain.back()->GetTransform().Position(), 1)));
    }
    return ends;
  }
  static float Farthest(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
    float most = 0;
    for (std::size_t i = 0; i < a.size(); ++i) most = std::max(most, glm::length(a[i] - b[i]));
    return most;
  }
  Character* c = nullptr;
};

TEST_F(ClothOnCharacter, LongHairRestsOnTheUpperBodySwingsInATurnAndSettles) {
  engine::Cloth* cloth = HairCloth();
  ASSERT_NE(cloth, nullptr) << "Hair30 is long enough to swing";
  EXPECT_TRUE(cloth->Running());
  const auto& rigColliders = c->CurrentGenderReferences()->hairColliders;
  ASSERT_FALSE(rigColliders.empty());
  for (const auto& collider : rigColliders) {
    bool used = false;
    for (const auto& own : cloth->colliders) used = used || own.TryGet() == collider.TryGet();
    EXPECT_TRUE(used) << collider->Owner().Name() << " is among the hair's colliders";
  }

  Seconds(1);
  const std::vector<glm::vec3> hanging = Ends();
  // Half a turn in a quarter of a second, as the catwalk's turn is quick.
  float most = 0;
  const glm::quat start = c->Owner().GetTransform().Rotation();
  for (int f = 1; f <= 15; ++f) {
    c->Owner().GetTransform().SetRotation(start * glm::angleAxis(glm::radians(12.f * float(f)), glm::vec3(0, 1, 0)));
    Frames(1);
    most = std::max(most, Farthest(Ends(), hanging));
    for (const auto& chain : cloth->chains)
      for (const auto& collider : rigColliders) {
        const float inside = engine::cloth::SurfaceDistance(collider->WorldShape(), chain.back()->GetTransform().Position());
        EXPECT_GT(inside, -0.01f) << chain.back()->Name() << " passed into " << collider->Owner().Name() << " at frame " << f;
      }
  }
  EXPECT_GT(most, 0.04f) << "the lengths fly out in the turn";
  Seconds(3);
  EXPECT_LT(Farthest(Ends(), hanging), 0.01f) << "and hang as they did once the turn is over";
}

}  // namespace
