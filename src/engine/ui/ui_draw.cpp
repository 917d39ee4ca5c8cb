// UiSystem: drawing and the record of where things were.
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

// Refills one draw list per collected canvas frame. It reads frames_ as they stand, so Layout()
// must have run since objects were last destroyed. Running it twice is harmless to the result,
// because each list is cleared before it is filled.
void UiSystem::Build() {
  // List i belongs to frame i, which is what keeps the lists in the canvases' drawing order.
  lists_.resize(frames_.size());
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    const CanvasFrame& f = frames_[i];
    UiDrawList& list = lists_[i];
    list.Clear();
    list.transform = f.canvas->DrawTransform();
    list.worldSpace = f.canvas->mode == CanvasMode::World;
    list.sortOrder = f.canvas->sortOrder;
    UiMesh mesh(list);
    UiContext context{atlas_.GetTexture().get(), atlas_.WhiteUv(), f.canvas->Scale(), &atlas_, &sprites_, list.worldSpace};
    for (const UiItem& item : f.items) {
      if (!item.visible) continue;
      mesh.Begin(item.toCanvas, item.clip, item.alpha);
      Guarded(*item.graphic, "Populate", [&] { item.graphic->Populate(mesh, item.rect, context); });
    }
  }
}

const std::vector<UiDrawList>& UiSystem::Draw() {
  Layout();
  // New glyphs may grow the atlas while building; the uvs taken before that are then stale,
  // so build once more (the second pass finds every glyph in place).
  const int height = atlas_.GetTexture()->Height();
  const std::uint32_t generation = atlas_.Generation();
  Build();
  if (atlas_.GetTexture()->Height() != height || atlas_.Generation() != generation) Build();
  if (sink)
    for (const UiDrawList& list : lists_) sink(list);
  return lists_;
}

std::size_t UiSystem::DrawCount() const {
  std::size_t n = 0;
  for (const UiDrawList& l : lists_) n += l.batches.size();
  return n;
}

// Notes where each item landed, for Placed(). Invisible items are recorded too, with whatever
// alpha they have.
void UiSystem::Record() {
  const std::uint64_t frame = step_;
  if (frame != recordedFrame_) {
    // The swap happens at the first layout of a step only. Later layouts in the same step append
    // to now_, so before_ keeps the previous recorded step and not an earlier layout of this one.
    std::swap(before_, now_);
    now_.clear();
    recordedFrame_ = frame;
  }
  const glm::vec2 window = WindowSize();
  for (const CanvasFrame& f : frames_)
    for (const UiItem& item : f.items) {
      if (!item.object->GetComponent<RectTransform>()) continue;
      // Through a camera the rect's min corner may land right of or above its max corner, so the
      // two window points are sorted per axis below.
      const glm::vec2 a = CanvasToWindow(f, glm::vec2(item.toCanvas * glm::vec4(item.rect.min, 0, 1)), window, viewProjection);
      const glm::vec2 b = CanvasToWindow(f, glm::vec2(item.toCanvas * glm::vec4(item.rect.max, 0, 1)), window, viewProjection);
      now_.push_back({item.object->InstanceId(), {{glm::min(a, b), glm::max(a, b)}, item.alpha * item.graphic->DrawColor().a, frame}});
    }
}

std::optional<UiSystem::Placement> UiSystem::Placed(const SceneObject& object, bool previous) const {
  const auto& list = previous ? before_ : now_;
  const std::uint64_t id = object.InstanceId();
  // Searching from the back finds the latest layout's entry first, and for an object with several
  // graphics the last one drawn.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->first == id) return it->second;
  return std::nullopt;
}

}  // namespace engine
