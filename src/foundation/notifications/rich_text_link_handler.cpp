/*
 * Polls the last touch position each late frame to report hovered links, and handles taps
 * separately as they arrive. Both paths resolve a window position through At, and only hovering
 * uses the remembered selectedLink_.
 */
#include "foundation/notifications/rich_text_link_handler.h"

#include "engine/core/log.h"
#include "engine/ui/ui_system.h"

void RichTextLinkHandler::OnCreated() {
  engine::Text* text = Owner().GetComponent<engine::Text>();
  if (!text) {
    engine::log::Error("{}: no rich text label on this object, links raise nothing", DebugPath());
    return;
  }
  text->touchable = true;
  text_ = text;
}

// Returns an empty Spot when the label, the UI system or the mapping is unavailable. inLabel can
// be true with no link, which is how plain text differs from being outside.
RichTextLinkHandler::Spot RichTextLinkHandler::At(glm::vec2 window) {
  engine::Text* text = text_.TryGet();
  engine::UiSystem* ui = engine::UiSystem::TryGet();
  if (!text || !ui) return {};
  const std::optional<glm::vec2> local = ui->WindowToLocal(Owner(), window);
  if (!local || !text->LocalRect().Contains(*local)) return {};
  return {true, text->LinkAt(*local)};
}

void RichTextLinkHandler::OnLateFrame() {
  const auto& touches = engine::Engine::Get().GetInput().Touches();
  if (!touches.empty()) pointer_ = touches.front().position;
  // Without listeners or a first touch the hit test is skipped, and the default Spot takes the
  // same reset path as leaving the label.
  const Spot spot = onLinkSelection.Count() > 0 && pointer_ ? At(*pointer_) : Spot{};
  if (!spot.inLabel) {
    selectedLink_ = -1;
    return;
  }
  const std::optional<engine::TextLink>& link = spot.link;
  if (!link || link->index == selectedLink_) return;
  // Stored before raising, so staying on link 2 reports it once, and moving to link 3 reports
  // again.
  selectedLink_ = link->index;
  SendOnLinkSelection(link->id, link->text, link->index);
}

void RichTextLinkHandler::OnPointerClick(const engine::PointerEvent& event) {
  if (const Spot spot = At(event.position); spot.link)
    SendOnLinkClick(spot.link->id, spot.link->text, spot.link->index);
}

void RichTextLinkHandler::SendOnLinkSelection(const std::string& id, const std::string& text, int index) {
  onLinkSelection.Raise(id, text, index);
}

void RichTextLinkHandler::SendOnLinkClick(const std::string& id, const std::string& text, int index) {
  onLinkClick.Raise(id, text, index);
}
