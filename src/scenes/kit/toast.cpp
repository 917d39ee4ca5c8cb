/*
 * Builds a toast banner and runs its pop. Toast() hands the label and fade group to a ToastPop,
 * whose Show() runs the scale-up beside a delay; the delay's callback starts the fade, and the
 * fade's end deactivates the object. Show() kills all three tweens first, so no step of an earlier
 * pop can hide a later one.
 */
#include "scenes/kit/toast.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "scenes/kit/parts.h"

namespace scenes::kit {

ToastParts Toast(engine::SceneObject& parent, std::string name, std::string message) {
  engine::SceneObject& root = Box(std::move(name), parent, {480, 104});
  auto& fade = root.AddComponent<engine::FadeGroup>();
  fade.blocksTouches = false;
  ShapeStyle plum;
  plum.face = colour::kPlum;
  plum.lip = colour::kPlumLip;
  plum.radius = 52;
  plum.lipHeight = 10;
  AddShape(root, plum).touchable = false;
  LabelStyle style;
  style.size = size::kBodyText;
  style.outline = 0;
  style.shrinkToFit = false;
  engine::Text& label = AddLabel(root, "Text", std::move(message), style);
  RectOf(label.Owner()).Stretch(40, 2, 40, 0);
  auto& pop = root.AddComponent<ToastPop>();
  pop.text = &label;
  pop.fade = &fade;
  pop.Fit();
  return {root, label, pop};
}

void ToastPop::Fit() {
  // The text gets 48 of room on each side: a text 400 wide gives a banner of 496, while one 200
  // wide would give 296 and is held at the minimum of 320.
  if (engine::Text* t = text.TryGet())
    if (auto* rt = Owner().GetComponent<engine::RectTransform>()) rt->sizeDelta.x = std::max(320.f, t->PreferredSize().x + 96);
}

void ToastPop::Stop() {
  scale_.Kill();
  hold_.Kill();
  fadeOut_.Kill();
}

void ToastPop::OnDestroyed() { Stop(); }

void ToastPop::Show(std::string message, float seconds) {
  Stop();
  if (engine::Text* t = text.TryGet()) t->SetText(std::move(message));
  Fit();
  engine::SceneObject& self = Owner();
  self.SetActive(true);
  if (engine::FadeGroup* f = fade.TryGet()) f->alpha = 1;
  self.GetTransform().SetLocalScale(glm::vec3(kPopScale));
  scale_ = engine::Scale(self, 1.f, kPopSeconds).SetEase(engine::Ease::OutBack).SetRealTime().SetOwner(*this);
  // The delay counts from the start of the pop, so kPopSeconds is added to keep the full hold: by
  // default the fade starts at 1.85 s.
  hold_ = engine::DelayedCall(*this, kPopSeconds + seconds, [this] {
    engine::FadeGroup* f = fade.TryGet();
    if (!f) return Owner().SetActive(false);
    fadeOut_ = engine::Fade(*this, [f] { return f->alpha; }, [f](float a) { f->alpha = a; }, 0.f, kFadeSeconds)
                   .SetRealTime()
                   .OnComplete([this] { Owner().SetActive(false); });
  }).SetRealTime();
}

}  // namespace scenes::kit
