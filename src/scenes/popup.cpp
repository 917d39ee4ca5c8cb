/*
 * Runs a panel's fade and its card's scaling side by side over the same time. The scale tween's
 * completion does the last step, allowing touches after Show() or deactivating after Hide(), so
 * Stop() must come first in both to cancel a pending one.
 */
#include "scenes/popup.h"

namespace scenes {
namespace {
// Once the group is gone, reads give 0 and writes do nothing.
engine::TweenHandle FadeTo(engine::Object& owner, engine::Ref<engine::FadeGroup> group, float alpha, float seconds) {
  return engine::Fade(
             owner, [group] { return group ? group->alpha : 0.f; },
             [group](float a) {
               if (auto* g = group.TryGet()) g->alpha = a;
             },
             alpha, seconds)
      .SetRealTime();
}
}  // namespace

void Popup::Stop() {
  fade_.Kill();
  scale_.Kill();
}

void Popup::Show() {
  Stop();
  Owner().SetActive(true);
  engine::FadeGroup& group = fade.Get();
  group.interactable = false;
  group.alpha = 0;
  engine::SceneObject& face = card.Get();
  face.GetTransform().SetLocalScale(glm::vec3(kFromScale));
  fade_ = FadeTo(*this, fade, 1.f, kSeconds);
  scale_ = engine::Scale(face, 1.f, kSeconds)
               .SetEase(engine::Ease::OutBack)
               .SetRealTime()
               .SetOwner(*this)
               .OnComplete([this] { fade->interactable = true; });
}

// Alpha and scale are not reset here, so a Hide() halfway through Show() goes on from the values
// reached.
void Popup::Hide() {
  Stop();
  fade->interactable = false;
  fade_ = FadeTo(*this, fade, 0.f, kSeconds);
  scale_ = engine::Scale(card.Get(), kFromScale, kSeconds)
               .SetEase(engine::Ease::InQuad)
               .SetRealTime()
               .SetOwner(*this)
               .OnComplete([this] { Owner().SetActive(false); });
}

}  // namespace scenes
