// The round's body request: the big view over a veil when the round starts, then the corner
// badge, from which a tap brings the big view back for a moment. Pictures are named by the
// sizes they show, head, upper body, lower body: "BSM" is a big head, a small upper body and a
// medium lower body.
#include <array>

#include "scenes/round/screens_parts.h"
#include "scenes/round/widgets_picture.h"

namespace scenes::round {
namespace {

constexpr std::array<char, 3> kSizes = {'S', 'M', 'B'};
// The order of the upper and lower sizes in each head list: the even bodies first, so that the
// very first round (the third picture of the big heads) asks for a big head on a big body.
constexpr std::array<std::array<int, 2>, 9> kBodyOrder = {{{0, 0}, {1, 1}, {2, 2}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}}};
constexpr glm::vec2 kBigCard{760, 1020}, kBigPicture{480, 640};
constexpr glm::vec2 kBadge{190, 246}, kBadgeAt{40, -290};  // from the top left

void FillPictureLists(ModifyRequest& request) {
  for (int head = 0; head < 3; ++head) {
    std::vector<engine::Sprite> list;
    for (const auto& [upper, lower] : kBodyOrder) {
      const std::string key = std::string("art/request/") + kSizes[head] + kSizes[upper] + kSizes[lower];
      engine::Sprite picture = PictureSprite(key);
      list.push_back(picture);
      auto add = [&picture](auto& lists, auto size) {
        auto found = lists.GetValueByKey(size);
        found.push_back(picture);
        lists.SetValueByKey(size, std::move(found), true);
      };
      add(request._upperBodyRequestSprites, static_cast<UpperBodyRequestType>(upper));
      add(request._lowerBodyRequestSprites, static_cast<LowerBodyRequestType>(lower));
    }
    request._headRequestSprites.Add(static_cast<HeadRequestType>(head), std::move(list));
  }
}

// The request plays the click itself, and owns the views' scale: no press growth.
engine::Button& Pressable(engine::SceneObject& o) { return o.AddComponent<engine::Button>(); }

}  // namespace

void BuildRequest(engine::SceneObject& hud, UIManager& ui, RoundScreens& out) {
  // The badge: its own entry, shown as the round starts, at scale 0 until the big view goes.
  engine::SceneObject& corner = kit::Stretched("SmallModifyRequestPanel", hud);
  engine::SceneObject& badge = kit::Box("smallImage", corner, kBadge, {0, 1}, kBadgeAt);
  kit::ShapeStyle paper;
  paper.face = kit::colour::kPaper;
  paper.lip = kit::colour::kPaperLip;
  paper.radius = 36;
  kit::AddShape(badge, paper);
  engine::Button& badgeButton = Pressable(badge);
  badge.GetTransform().SetLocalScale(glm::vec3(0));  // until the big view has gone
  engine::UiImage& badgePicture = AddPicture(badge, "Picture", "", {150, 196}, {0.5f, 1}, {0, -10});
  engine::SceneObject& goal = kit::Box("Goal", badge, {kBadge.x, 48}, {0.5f, 0}, {0, 2});
  kit::AddLabel(goal, "Text", "Goal", BoldText(kit::size::kMinText));
  Register(ui, UIType::SmallModifyRequestPanel, corner);

  engine::SceneObject& panel = kit::Stretched("ModifyRequestPanel", hud);
  engine::SceneObject& veil = kit::Stretched("panel", panel);
  veil.AddComponent<engine::UiImage>().color = kit::colour::kDim;
  engine::SceneObject& card = kit::Box("bigImage", panel, kBigCard, {0.5f, 0.5f}, {0, 60});
  paper.radius = 64;
  paper.rim = 12;
  paper.lipHeight = 18;
  kit::AddShape(card, paper);
  engine::Button& cardButton = Pressable(card);
  kit::Label title = Banner(card, "Title", "Body goal", {560, 136}, kit::Role::Title);
  kit::Place(title.object, {0.5f, 1}, {0, 68});
  engine::UiImage& bigPicture = AddPicture(card, "Picture", "", kBigPicture, {0.5f, 1}, {0, -110});
  engine::SceneObject& hint = kit::Box("Hint", card, {680, 150}, {0.5f, 0}, {0, 60});
  kit::AddLabel(hint, "Text", "Reshape her to match!", InkText(kit::size::kBodyText));

  auto& request = panel.AddComponent<ModifyRequest>();
  FillPictureLists(request);
  request._bodyRequestImages = {&bigPicture, &badgePicture};
  request._panel = &veil;
  request._bigImage = &cardButton;
  request._smallImage = &badgeButton;
  out.modifyRequest = &request;
  Register(ui, UIType::ModifyRequestPanel, panel);
}

}  // namespace scenes::round
