#pragma once
// RichTextLinkHandler: turns the links of the rich text label on its object (<link="id">text</link>)
// into events. Links are numbered from 0 in their order in the text.
//
//   onLinkClick      a tap on the label that lifts over a link: (id, text, index). A tap that
//                    hits no link raises nothing.
//   onLinkSelection  each late frame, while onLinkSelection has listeners and the pointer lies in
//                    the label's rect: the pointer is over a link other than the one last reported.
//                    Plain text keeps the last selection; no listeners, or the pointer outside the
//                    label, clear it, so coming back onto the same link reports it again.
//
// The pointer is where a finger last was (it stays there after the finger lifts, as a mouse
// pointer would). Window positions are mapped into the label by the UI system, through its canvas
// (and, for a world canvas, the camera); a label under no laid-out canvas is never hit.
//
// On creation the handler takes the Text of its object and makes it catch touches, since taps
// reach it through that graphic. Without a Text it logs an error and does nothing. Main thread.

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/engine.h"
#include "engine/events/listener_list.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/text/text.h"

class RichTextLinkHandler : public engine::Component, public engine::PointerHandler {
 public:
  // (link id, link text, link index)
  using LinkSelectionEvent = engine::Listeners<const std::string&, const std::string&, int>;
  using LinkClickEvent = engine::Listeners<const std::string&, const std::string&, int>;

  LinkSelectionEvent onLinkSelection;
  LinkClickEvent onLinkClick;

  void OnCreated() override;
  void OnLateFrame() override;
  std::uint32_t PointerEvents() const override { return engine::kPointerClick; }
  void OnPointerClick(const engine::PointerEvent& event) override;

  void SendOnLinkSelection(const std::string& id, const std::string& text, int index);
  void SendOnLinkClick(const std::string& id, const std::string& text, int index);

 private:
  struct Spot {
    bool inLabel = false;  // the position maps into the label's rect
    std::optional<engine::TextLink> link;
  };
  Spot At(glm::vec2 window);

  int selectedLink_ = -1;  // the link last reported by onLinkSelection
  engine::Ref<engine::Text> text_;
  std::optional<glm::vec2> pointer_;
};
