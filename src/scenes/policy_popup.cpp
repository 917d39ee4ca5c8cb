/*
 * Builds the privacy-policy popup, sends clicks on the links in its text to the consent flow, and
 * gives the flow the canvas, text and button it needs to run the popup. The canvas outlives scene
 * changes and starts inactive.
 */
#include "scenes/policy_popup.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "foundation/notifications/rich_text_link_handler.h"
#include "scenes/kit/kit.h"
#include "services/consent_flow.h"

namespace scenes {
namespace {
constexpr int kPolicySortOrder = 900;  // over the loading screen, under the ads
constexpr glm::vec2 kCardSize{920, 720};
}  // namespace

void BuildPolicyPopup(Kestal::ConsentFlow& flow) {
  engine::SceneObject& canvas = engine::CreateObject("PrivacyPolicy");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>().sortOrder = kPolicySortOrder;

  kit::PanelParts panel = kit::Panel(canvas, "privacyPolicyPopup", "Welcome!", kCardSize);
  engine::SceneObject& words = kit::Box("privacyPolicyTitle", panel.body, {0, 300});
  kit::LabelStyle ink;
  ink.size = kit::size::kBodyText;
  ink.colour = kit::colour::kPlum;
  ink.outline = 0;
  engine::Text& title = kit::AddLabel(words, "Text", flow.titleString, ink);
  title.wrap = true;
  auto& links = title.Owner().AddComponent<RichTextLinkHandler>();
  // The click handler runs long after this function has returned, so it keeps its own Ref to the
  // flow instead of capturing local variables by reference.
  engine::Ref<Kestal::ConsentFlow> owner = &flow;
  links.onLinkClick.Add(&flow, [owner](const std::string& id, const std::string& text, int index) {
    owner->OnPolicyLinkClick(id, text, index);
  });
  kit::ButtonParts next = kit::PillButton(panel.body, "btnContinue", "Continue", kit::Role::Confirm, {560, 136});

  flow.canvasContainer = &canvas;
  flow.privacyPolicyTitle = &title;
  flow.btnContinue = &next.button;
  canvas.GetWorld().KeepAcrossScenes(canvas);  // with the flow, for the whole run
  // Switching off the canvas hides the panel with it, so canvasContainer is the one object to
  // activate.
  canvas.SetActive(false);
}

}  // namespace scenes
