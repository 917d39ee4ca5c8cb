/*
 * Assembles the kit's buttons from a sized box, a shape or icon that is drawn, and one shared step
 * that adds the click, the growth and the sound. Each builder returns references to the parts it
 * made, so callers can place the object, listen to the button or change the label. Sizes inside a
 * button are derived from its outer size and the kit's rim and lip, so they follow when those
 * change.
 */
#include "scenes/kit/buttons.h"

#include <algorithm>

#include "salon/ui/button_scale.h"
#include "scenes/kit/parts.h"
#include "scenes/kit/play_mark.h"

namespace scenes::kit {
namespace {

// The button behaviour every kit button shares: the click, a little growth while held, and
// the click sound.
engine::Button& MakePressable(engine::SceneObject& object) {
  auto& button = object.AddComponent<engine::Button>();
  object.AddComponent<ButtonScale>()._scaleValue = {1.0f, 1.08f};
  object.AddComponent<SFXButtonOnClick>();
  return button;
}

// Raises each side by itself, so a wide but flat button gains height and keeps its width.
glm::vec2 AtLeastTouch(glm::vec2 size) { return glm::max(size, glm::vec2(size::kMinTouch)); }

}  // namespace

ButtonParts PillButton(engine::SceneObject& parent, std::string name, std::string label, Role role, glm::vec2 size) {
  size = AtLeastTouch(size);
  engine::SceneObject& root = Box(std::move(name), parent, size);
  // Half the height is the largest radius that fits; the default 136 high pill gets 48, since 68
  // is over the cap.
  AddShape(root, RoleShape(role, std::min(48.f, size.y / 2)));
  engine::Button& button = MakePressable(root);
  LabelStyle style;
  style.size = std::min(size::kButtonText, size.y * 0.46f);
  engine::Text& text = AddLabel(root, "Label", std::move(label), style);
  const float side = size::kRim + 22;
  RectOf(text.Owner()).Stretch(side, 4, side, 0);
  if (role == Role::Ad) {
    // The play mark and the label, centred together.
    // The gap is between the outlines: the mark's and the text's grow outwards.
    const float mark = style.size * 0.72f, gap = style.size * 0.3f + style.outline * 2;
    // What is left for the label once both side margins, the mark and the gap are taken; a longer
    // label is held to this width.
    const float room = size.x - 2 * side - mark - gap;
    const float width = std::min(text.PreferredSize().x, room);
    // With a button 440 wide, a mark of 40, a gap of 20 and a label of 180, the group is 240 wide
    // and starts at 100; the label then has insets of 160 on the left and 100 on the right.
    const float left = (size.x - (mark + gap + width)) / 2;
    // The box is placed by its centre, hence the half width added to left; the mark is 0.87 as
    // wide as it is high, close to an equilateral triangle.
    Box("PlayMark", root, {mark * 0.87f, mark}, {0, 0.5f}, {left + mark * 0.87f / 2, 2})
        .AddComponent<PlayMark>()
        .outline = style.size * 0.09f;
    // Replaces the plain side insets set above, which would centre the label without regard to the
    // mark.
    RectOf(text.Owner()).Stretch(left + mark + gap, 4, size.x - (left + mark + gap + width), 0);
  }
  return {root, button, text};
}

IconButtonParts IconButton(engine::SceneObject& parent, std::string name, std::string icon, std::string caption,
                           Role role) {
  const float side = 156;
  engine::SceneObject& root = Box(std::move(name), parent, {side, side});
  AddShape(root, RoleShape(role, 40));
  engine::Button& button = MakePressable(root);
  IconGraphic& picture = AddIcon(root, std::move(icon), {side * 0.8f, side * 0.8f}, {0.5f, 0.5f}, {0, 2});
  LabelStyle small;
  small.size = size::kCaptionText;
  small.outline = size::kOutlineSmall;
  // Hangs below the button's bottom edge, past the lip, and is 30 wider than the button to give
  // the words more room.
  engine::SceneObject& under = Box("Caption", root, {side + 30, 54}, {0.5f, 0}, {0, -size::kLip - 36});
  engine::Text& text = AddLabel(under, "Text", std::move(caption), small);
  return {root, button, picture, text};
}

CloseParts CloseButton(engine::SceneObject& parent, std::string name) {
  engine::SceneObject& root = Box(std::move(name), parent, {120, 120});
  auto& picture = root.AddComponent<IconGraphic>("close");
  // This button has no shape behind it, so the icon itself has to take the touch.
  picture.touchable = true;
  engine::Button& button = MakePressable(root);
  return {root, button};
}

engine::SceneObject& AdBadge(engine::SceneObject& parent, std::string name) {
  engine::SceneObject& root = Box(std::move(name), parent, {96, 72});
  root.AddComponent<IconGraphic>("ad_play");
  return root;
}

BoostParts BoostButton(engine::SceneObject& parent, std::string name, std::string label) {
  engine::SceneObject& root = Box(std::move(name), parent, {184, 156});
  AddShape(root, RoleShape(Role::Confirm, 40));
  engine::Button& button = MakePressable(root);
  LabelStyle style;
  style.size = 60;
  engine::Text& text = AddLabel(root, "Label", std::move(label), style);
  RectOf(text.Owner()).Stretch(size::kRim + 10, 4, size::kRim + 10, 0);
  engine::SceneObject& badge = AdBadge(root, "AdBadge");
  // Over the top right corner, its centre a little inside it.
  Place(badge, {1, 1}, {24, 40});
  return {root, button, text, badge};
}

}  // namespace scenes::kit
