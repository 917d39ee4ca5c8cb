/*
 * Fills a panel with one row for each rank title and animates it open and shut. Enabling and
 * showing both go through Refresh, which builds the rows from the table Titles finds or only
 * updates their dimming. Show and Hide share tween_, so each one cuts off the other's animation.
 */
#include "salon/review/rank_title.h"

#include "character/audio_manager.h"
#include "character/game_manager.h"
#include "engine/engine.h"

namespace {

void Click() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(AudioClipType::ButtonClick, false, false);
}

}  // namespace

engine::Routine RankTitle::OnFirstFrame() {
  if (engine::Button* open = _openButton.TryGet()) open->onClick.Add(this, [this] {
      Click();
      Show();
    });
  if (engine::Button* exit = _exitButton.TryGet()) exit->onClick.Add(this, [this] {
      Click();
      Hide();
    });
  return {};
}

void RankTitle::OnEnabled() { Refresh(); }

const CharacterSO* RankTitle::Titles() const {
  if (const CharacterSO* own = titles.TryGet()) return own;
  if (const GameManager* game = GameManager::Instance())
    if (const CharacterSO* shared = game->characterInforData.TryGet()) return shared;
  engine::Engine* running = engine::Engine::TryGet();
  return running ? running->Assets().LoadData<CharacterSO>("CharacterSO") : nullptr;
}

void RankTitle::Refresh() {
  const CharacterSO* data = Titles();
  engine::SceneObject* content = _content.TryGet();
  if (!data || !content) return;
  std::vector<std::pair<int, const CharacterSO::RankTitle*>> list;
  for (const auto& entry : data->rankTitle.dicts)
    if (entry) list.emplace_back(entry->Key, &entry->Value);
  // The child count tells whether the rows exist, so the template has to put its row under
  // content, and nothing else may be parented there.
  if (content->Children().size() == list.size()) {
    RefreshStates();
    return;
  }
  if (!_rankItemTemplate) return;
  for (std::size_t k = 0; k < list.size(); ++k) {
    const int start = k == 0 ? 0 : list[k].first;
    // Ranges follow the table's order, which has to be ascending. Thresholds 10, 50 and 200 give
    // 0-49, 50-199 and 200+, the last through end 0.
    const int end = k + 1 < list.size() ? list[k + 1].first - 1 : 0;
    RankItem& row = _rankItemTemplate(*content);
    row.SetRankStars(start, end);
    row.SetRankTitle(list[k].second->title, list[k].second->color);
    _rankItems.push_back(&row);
  }
}

void RankTitle::RefreshStates() {
  for (const auto& item : _rankItems)
    if (RankItem* row = item.TryGet()) row->SetState();
}

void RankTitle::Show() {
  engine::SceneObject* panel = _rankTitlePanel.TryGet();
  if (!panel) return;
  panel->SetActive(true);
  // The screen manager may have shrunk the panel itself away when the lobby set came up.
  panel->GetTransform().SetLocalScale(glm::vec3(1));
  Refresh();  // the states, or the rows when the titles came after the first enabling
  if (panel->Children().empty()) return;
  engine::SceneObject& first = *panel->Children().front();
  first.GetTransform().SetLocalScale(glm::vec3(0));
  // A shrink still running would pull the same scale towards 0.
  tween_.Kill();
  tween_ = engine::Scale(first, 1.f, kAnimSeconds).SetRealTime().SetOwner(*this);
}

void RankTitle::Hide(std::function<void()> callback) {
  engine::SceneObject* panel = _rankTitlePanel.TryGet();
  if (!panel) return;
  // With no child to shrink, the panel closes and the callback runs before Hide returns.
  if (panel->Children().empty()) {
    panel->SetActive(false);
    if (callback) callback();
    return;
  }
  tween_.Kill();
  const engine::TweenHandle tween =
      engine::Scale(*panel->Children().front(), 0.f, kAnimSeconds).SetRealTime().SetOwner(*this);
  tween_ = tween;
  // The panel is held as a Ref and looked up again at the end of the shrink; the callback runs
  // even if it has gone by then.
  tween.OnComplete([panel = _rankTitlePanel, callback = std::move(callback)] {
    if (engine::SceneObject* p = panel.TryGet()) p->SetActive(false);
    if (callback) callback();
  });
}
