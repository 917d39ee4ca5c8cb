/*
 * Refits a toast only when its text differs from the one last fitted.
 */
#include "scenes/round/widgets_toast_fit.h"

namespace scenes::round {

void ToastFit::OnLateFrame() {
  scenes::kit::ToastPop* p = pop.TryGet();
  const engine::Text* text = p ? p->text.TryGet() : nullptr;
  if (!text || text->GetText() == fitted_) return;
  // Remembered so that unchanged words cost just a comparison next frame.
  fitted_ = text->GetText();
  p->Fit();
}

}  // namespace scenes::round
