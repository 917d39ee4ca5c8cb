// The show: the opening banner, the vote on each rival's walk (five stars and the time left),
// and the skip of a rival's walk. The vote sits low, over the pose button and the skip: the end
// of the runway is framed with the walker in the upper part of the screen.
#include "scenes/round/screens_parts.h"
#include "salon/ui/button_scale.h"
#include "scenes/round/widgets_picture.h"

namespace scenes::round {
namespace {

constexpr glm::vec2 kBannerSize{900, 190}, kBannerAt{0, 260};  // from the middle
constexpr glm::vec2 kVoteCard{1000, 400}, kVoteAt{0, 480};  // from the bottom middle, over the pose button
constexpr float kStar = 150, kStarGap = 22;
constexpr glm::vec2 kSkipSize{300, 130}, kSkipAt{48, kBottomClear + 20};  // from the bottom left

void BuildGrading(engine::SceneObject& hud, UIManager& ui, RoundScreens& out) {
  kit::PanelParts panel = kit::Panel(hud, "Grading", "Rate the look!", kVoteCard, false);
  kit::Place(panel.card, {0.5f, 0}, kVoteAt);
  engine::SceneObject& themeRow = kit::Box("Theme", panel.body, {900, 56});
  engine::Text& theme = kit::AddLabel(themeRow, "gradingThemeNameTxt", "", InkText(kit::size::kCaptionText));

  engine::SceneObject& stars = kit::Box("Stars", panel.card, {5 * kStar + 4 * kStarGap, kStar}, {0.5f, 0}, {0, 92});
  auto& vote = stars.AddComponent<VoteSystem>();
  vote.spr1 = PictureSprite("art/ui/vote_star_off");
  vote.spr2 = PictureSprite("art/ui/vote_star_on");
  for (int i = 0; i < 5; ++i) {
    engine::SceneObject& star = kit::Box("star" + std::to_string(i + 1), stars, {kStar, kStar}, {0, 0.5f},
                                         {i * (kStar + kStarGap), 0});
    auto& image = star.AddComponent<engine::UiImage>(vote.spr1);
    image.preserveAspect = true;
    auto& button = star.AddComponent<engine::Button>();
    star.AddComponent<ButtonScale>()._scaleValue = {1.0f, 1.12f};
    vote.starBtn.push_back(&button);
  }
  engine::SceneObject& time = kit::Box("gradingCountdownTxt", panel.card, {900, 60}, {0.5f, 0}, {0, 26});
  engine::Text& timeText = kit::AddLabel(time, "Text", "", InkText(kit::size::kCaptionText));
  timeText.Owner().SetActive(false);  // the screen manager shows the text's own object

  ui.gradingThemeNameTxt = &theme;
  ui.gradingCountdownTxt = &timeText;
  out.vote = &vote;
  Register(ui, UIType::Grading, panel.object);
}

}  // namespace

void BuildShow(engine::SceneObject& hud, UIManager& ui, RoundScreens& out) {
  kit::Label banner = Banner(hud, "TheFashionShowHasBegun", "The show begins!", kBannerSize, kit::Role::Lead);
  kit::Place(banner.object, {0.5f, 0.5f}, kBannerAt);
  AddPicture(banner.object, "StarLeft", "art/ui/vote_star_on", {130, 130}, {0, 1}, {10, 40});
  AddPicture(banner.object, "StarRight", "art/ui/vote_star_on", {130, 130}, {1, 1}, {-10, 40});
  Register(ui, UIType::TheFashionShowHasBegun, banner.object);

  BuildGrading(hud, ui, out);

  kit::ButtonParts skip = kit::PillButton(hud, "SkipCatwalkBtn", "Skip", kit::Role::Title, kSkipSize);
  kit::Place(skip.object, {0, 0}, kSkipAt);
  out.catwalkSkipTimeBtn = &skip.button;
  Register(ui, UIType::SkipCatwalkBtn, skip.object);
}

}  // namespace scenes::round
