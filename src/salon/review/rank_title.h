#pragma once
// RankTitle: the list of rank titles by star total, opened from the lobby. At the first frame the
// open button shows the panel and the exit button hides it, each with the click sound.
//
// Each time the component is enabled the rows are made once (one a title, from the rank-title
// table: the first from 0 stars whatever its threshold, each up to the next threshold - 1, the
// last open-ended) or, when `_content` already holds a row a title, refreshed (dimmed or not).
// Showing activates the panel (at full scale), grows its first child from 0 in kAnimSeconds and
// refreshes the rows (making them if they are not there yet); hiding shrinks it, then deactivates the panel and runs the callback.
//
// The titles come from `titles`; when it is unset, from the game manager's character table, and
// without one from the content's character table (tables/CharacterSO.json); with none of them
// there are no rows. Main thread only.

#include <functional>
#include <vector>

#include "character/character_so.h"
#include "engine/animation/tweens.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "salon/review/rank_item.h"

class RankTitle : public engine::Component {
 public:
  static constexpr float kAnimSeconds = 0.25f;

  engine::Ref<engine::SceneObject> _rankTitlePanel;
  engine::Ref<engine::Button> _openButton, _exitButton;
  std::function<RankItem&(engine::SceneObject& parent)> _rankItemTemplate;
  engine::Ref<engine::SceneObject> _content;
  std::vector<engine::Ref<RankItem>> _rankItems;
  engine::Ref<CharacterSO> titles;

  engine::Routine OnFirstFrame() override;
  void OnEnabled() override;

  void Show();
  void Hide(std::function<void()> callback = {});
  // Makes the rows, or refreshes them when they are all there.
  void Refresh();

 private:
  const CharacterSO* Titles() const;
  void RefreshStates();
  engine::TweenHandle tween_;
};
