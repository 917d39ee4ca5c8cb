/*
 * Assembles a paper pill, a disc with an icon and a name text, and returns references to the
 * pieces the caller updates later.
 */
#include "scenes/round/widgets_theme_pill.h"

#include "scenes/kit/kit.h"
#include "scenes/round/screens_parts.h"
#include "scenes/round/widgets_picture.h"

namespace scenes::round {

ThemePillParts ThemePill(engine::SceneObject& parent, std::string name) {
  constexpr glm::vec2 kSize{560, 112};
  constexpr float kDisc = 132;
  engine::SceneObject& root = kit::Box(std::move(name), parent, kSize);
  kit::ShapeStyle paper;
  paper.face = kit::colour::kPaper;
  paper.lip = kit::colour::kPaperLip;
  paper.radius = kSize.y / 2;
  paper.rim = 6;
  paper.lipHeight = 8;
  kit::AddShape(root, paper).touchable = false;
  // Spans -20 to 112 across, so it juts out past the pill's left end, and at 132 high it is taller
  // than the pill's 112.
  engine::SceneObject& disc = kit::Box("IconDisc", root, {kDisc, kDisc}, {0, 0.5f}, {-20, 4});
  kit::ShapeStyle round = kit::RoleShape(kit::Role::Title, kDisc / 2);
  round.lipHeight = 6;
  kit::AddShape(disc, round).touchable = false;
  engine::UiImage& icon = AddPicture(disc, "themeIconImg", "", {kDisc - 24, kDisc - 24});
  engine::Text& text = kit::AddLabel(root, "themeNameTxt", "", InkText(kit::size::kBodyText));
  // The text starts at 128, 16 past the disc's right edge, and has 402 of the 560 left.
  kit::RectOf(text.Owner()).Stretch(kDisc - 4, 4, 30, 0);
  return {root, text, icon};
}

}  // namespace scenes::round
