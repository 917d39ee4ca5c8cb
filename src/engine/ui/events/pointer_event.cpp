/*
 * Finds which object should take a pointer event and delivers it to that object's handlers. Both
 * steps share one filter: the component must be live, enabled, a PointerHandler, and ask for at
 * least one of the wanted bits.
 */
#include "engine/ui/events/pointer_event.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <class F>
void ForEachHandler(const SceneObject& o, std::uint32_t bits, F&& f) {
  for (const auto& c : o.Components()) {
    if (c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (h->PointerEvents() & bits)) f(*c, *h);
  }
}

}  // namespace

SceneObject* FindPointerTarget(SceneObject* from, std::uint32_t bits, const SceneObject* top) {
  for (SceneObject* o = from; o; o = o->Parent()) {
    bool found = false;
    ForEachHandler(*o, bits, [&](Component&, PointerHandler&) { found = true; });
    if (found) return o;
    // Tested after the search of o, so top itself can still be the answer.
    if (o == top) break;
  }
  return nullptr;
}

void SendPointerEvent(SceneObject& target, PointerEventBit bit, const PointerEvent& e) {
  // Handlers may add or remove components while we go, so take the list first.
  std::vector<std::pair<Ref<Component>, PointerHandler*>> handlers;
  // The raw handler pointer is part of the component, so it may be used only while the Ref beside
  // it still resolves.
  ForEachHandler(target, bit, [&](Component& c, PointerHandler& h) { handlers.emplace_back(&c, &h); });
  for (auto& [ref, h] : handlers) {
    Component* c = ref.TryGet();
    // Checked again because an earlier handler in this loop may have destroyed or disabled this
    // one.
    if (!c || !c->IsActiveAndEnabled()) continue;
    Guarded(*c, "pointer event", [&, h = h] {
      // Takes exactly one bit: a combined mask such as kPointerDragAll matches no case and calls
      // nothing.
      switch (bit) {
        case kPointerDown: h->OnPointerDown(e); break;
        case kPointerUp: h->OnPointerUp(e); break;
        case kPointerEnter: h->OnPointerEnter(e); break;
        case kPointerExit: h->OnPointerExit(e); break;
        case kPointerClick: h->OnPointerClick(e); break;
        case kPointerPotentialDrag: h->OnPotentialDrag(e); break;
        case kPointerBeginDrag: h->OnBeginDrag(e); break;
        case kPointerDrag: h->OnDrag(e); break;
        case kPointerEndDrag: h->OnEndDrag(e); break;
        default: break;
      }
    });
  }
}

}  // namespace engine
