/*
 * Turns a tap on its object's button into ItemEvent::EndService(); without a button, nothing is
 * wired.
 */
#include "salon/stations/on_click_end_service.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "events/item_event.h"

void OnClickEndService::OnCreated() {
  if (engine::Button* button = Owner().GetComponent<engine::Button>())
    button->onClick.Add(this, [] { ItemEvent::EndService(); });
}
