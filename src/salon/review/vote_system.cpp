/*
 * Shows a vote on star buttons and passes it on. OnFirstFrame binds each button to Click with its
 * own index; Click paints through ShowUpTo only while canClick holds, but reports the vote either
 * way.
 */
#include "salon/review/vote_system.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"

namespace {

engine::UiImage* ImageOf(const engine::Ref<engine::Button>& button) {
  engine::Button* b = button.TryGet();
  return b ? b->Owner().GetComponent<engine::UiImage>() : nullptr;
}

}  // namespace

engine::Routine VoteSystem::OnFirstFrame() {
  for (int i = 0; i < static_cast<int>(starBtn.size()); ++i)
    if (engine::Button* b = starBtn[i].TryGet()) b->onClick.Add(this, [this, i] { Click(i); });
  return {};
}

void VoteSystem::Click(int index) {
  if (canClick) {
    ShowUpTo(index);
    canClick = false;
  }
  if (onVote) onVote(index + 1);
}

void VoteSystem::OnDisabled() {
  // No index is at or below -1, so every star gets the unlit picture.
  ShowUpTo(-1);
  canClick = true;
}

void VoteSystem::ShowUpTo(int lastLit) {
  for (int i = 0; i < static_cast<int>(starBtn.size()); ++i)
    if (engine::UiImage* image = ImageOf(starBtn[i])) image->sprite = i <= lastLit ? spr2 : spr1;
}

bool VoteSystem::Lit(int index) const {
  if (index < 0 || index >= static_cast<int>(starBtn.size())) return false;
  const engine::UiImage* image = ImageOf(starBtn[index]);
  // Sprites are matched by name and texture together.
  return image && image->sprite && image->sprite->name == spr2.name && image->sprite->texture == spr2.texture;
}
