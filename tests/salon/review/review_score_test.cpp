// A review: the grade of a rating picks the review text of the screen manager's effect layer.
#include "engine/ui/layout/rect_transform.h"
#include "salon/review/review_score.h"
#include "salon/ui/ui_manager.h"
#include "support/engine_fixture.h"

namespace {

// Puts an effect layer and the screen manager on one HUD object, with three inactive texts and the
// two positions a review text uses. ShowReviewAndPlaySFX is static and is handed only the rating,
// so it depends on this setup being in place before the call. The cases compare which texts are
// active afterwards.
class Review : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& hud = engine::CreateObject("HUD");
    hud.AddComponent<engine::RectTransform>();
    auto& effects = hud.AddComponent<EffectSystem>();
    auto ui = [&hud](const char* name) -> engine::SceneObject& {
      engine::SceneObject& o = engine::CreateObject(name);
      o.SetParent(&hud);
      o.AddComponent<engine::RectTransform>();
      return o;
    };
    // The order matters: the grade picks a text by its position in this list, and the expected
    // flags below follow the same order.
    for (const char* name : {"Meh", "Nice", "Perfect"}) {
      engine::SceneObject& text = ui(name);
      text.SetActive(false);
      effects.textImgs.push_back(&text);
    }
    effects.reviewTextStartPos = &ui("from");
    effects.reviewTextEndPos = &ui("to");
    hud.AddComponent<UIManager>().effectSystem = &effects;
    texts = effects.textImgs;
    Frames(1);
  }
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (const auto& t : texts) out.push_back(t->ActiveSelf());
    return out;
  }
  std::vector<engine::Ref<engine::SceneObject>> texts;
};

TEST_F(Review, RatingsOfFiveAndThreeArePerfectAndNiceAndTheRestMeh) {
  struct Case {
    int rating;
    std::vector<bool> shown;
  };
  // Ratings are matched exactly, not by range, so 4 gives Meh although 3 gives Nice.
  const Case cases[] = {{5, {false, false, true}}, {3, {false, true, false}}, {1, {true, false, false}},
                        {4, {true, false, false}}};
  for (const Case& c : cases) {
    // The text of the previous rating may still be active, since no time passes between cases.
    for (const auto& t : texts) t->SetActive(false);
    ReviewScore::ShowReviewAndPlaySFX(c.rating);
    EXPECT_EQ(Shown(), c.shown) << c.rating;
  }
}

}  // namespace
