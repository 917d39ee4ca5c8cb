// Links of a rich text label as events: taps raise clicks, a finger moving over them selects.
#include <fmt/format.h>

#include "engine/ui/text/text.h"
#include "engine/ui_fixture.h"
#include "foundation/notifications/rich_text_link_handler.h"

using namespace engine;

namespace {

struct Report {
  std::string id, text;
  int index;
  bool operator==(const Report&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Report& r) {
  return out << fmt::format("({}, {}, {})", r.id, r.text, r.index);
}

class LinkHandler : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    label = &At("Terms", {540, 960}, {1000, 100});
    text = &label->AddComponent<Text>("I agree to the <link=\"tos\">Terms</link> and <link=\"policy\">Privacy</link>", 40);
    text->wrap = false;  // left untouchable, as a Text is built: the handler must make it catch taps
    handler = &label->AddComponent<RichTextLinkHandler>();
    handler->onLinkClick.Add([this](const std::string& id, const std::string& t, int i) { clicks.push_back({id, t, i}); });
    Ui().Layout();
  }
  void ListenToSelection() {
    handler->onLinkSelection.Add(
        [this](const std::string& id, const std::string& t, int i) { selections.push_back({id, t, i}); });
  }
  // The window position of the middle of the glyph `offset` characters into link `link` (-1: into the text).
  glm::vec2 Over(int link, int offset = 1) {
    const int source = (link < 0 ? 0 : text->Parsed().links[link].first) + offset;
    const TextLayout& l = text->Layout();
    for (const LaidGlyph& g : l.glyphs)
      if (g.source == source) return *Ui().LocalToWindow(*label, {g.pen.x + g.advance / 2, g.pen.y + l.ascent / 3});
    ADD_FAILURE() << "no glyph " << source;
    return {};
  }
  void MoveTo(glm::vec2 p) {
    E().GetInput().FingerMove(1, p);
    Frames(1);
  }

  SceneObject* label = nullptr;
  Text* text = nullptr;
  RichTextLinkHandler* handler = nullptr;
  std::vector<Report> clicks, selections;
};

}  // namespace

TEST_F(LinkHandler, ATapOnALinkClicksItAndATapOffEveryLinkRaisesNothing) {
  const glm::vec2 outside = Over(1) + glm::vec2(0, 300);  // on the canvas, above the label
  const struct {
    const char* what;
    glm::vec2 at;
    std::vector<Report> expected;
  } cases[] = {
      {"second link", Over(1, 2), {{"policy", "Privacy", 1}}},
      {"first link", Over(0, 0), {{"tos", "Terms", 0}}},
      {"plain text", Over(-1, 0), {}},
      {"plain text between the links", Over(0, 7), {}},
      {"outside the label", outside, {}},
  };
  for (const auto& c : cases) {
    clicks.clear();
    Tap(c.at);
    EXPECT_EQ(clicks, c.expected) << c.what;
  }
  EXPECT_TRUE(selections.empty());
}

TEST_F(LinkHandler, MovingOntoALinkSelectsItOnceUntilThePointerLeavesTheLabel) {
  ListenToSelection();
  E().GetInput().FingerDown(1, Over(-1, 0));
  Frames(1);
  EXPECT_TRUE(selections.empty()) << "plain text selects nothing";
  MoveTo(Over(0));
  MoveTo(Over(0, 2));
  EXPECT_EQ(selections, (std::vector<Report>{{"tos", "Terms", 0}})) << "once, however long it stays";
  MoveTo(Over(0, 7));  // " and ": the selection stays
  MoveTo(Over(0));
  EXPECT_EQ(selections.size(), 1u) << "back from plain text onto the same link";
  MoveTo(Over(1));
  MoveTo(Over(1) + glm::vec2(0, 300));  // off the label: the selection clears
  MoveTo(Over(1));
  EXPECT_EQ(selections, (std::vector<Report>{{"tos", "Terms", 0}, {"policy", "Privacy", 1}, {"policy", "Privacy", 1}}));
  // The pointer stays where the finger lifted: no new selection while it rests there.
  E().GetInput().FingerUp(1, Over(1));
  Frames(3);
  EXPECT_EQ(selections.size(), 3u);
}

TEST_F(LinkHandler, WithoutSelectionListenersNothingIsTrackedOrRaised) {
  E().GetInput().FingerDown(1, Over(0));
  Frames(2);
  // A listener added while the finger rests on the link hears of it: nothing was selected before.
  ListenToSelection();
  Frames(1);
  EXPECT_EQ(selections, (std::vector<Report>{{"tos", "Terms", 0}}));
}
