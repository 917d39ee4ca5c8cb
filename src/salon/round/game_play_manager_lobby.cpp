// The lobby: the first frame's wiring, the start press and the theme draw.
#include "ads/ads_manager.h"
#include "ads/my_simple_ad_controller.h"
#include "character/user_data_service.h"
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "events/my_ga_event.h"
#include "foundation/settings/game_settings.h"
#include "salon/bots/bot.h"
#include "salon/countdown/countdown_time.h"
#include "salon/player/player.h"
#include "salon/round/game_play_manager.h"
#include "salon/ui/ui_manager.h"
#include "services/ga_manager.h"

namespace {
constexpr float kStylistCoolDownSeconds = 1.25f;

// The unlock moment is absolute, on the fixed-time clock: a call at 100 seconds with 30 gives 130.
void LockInterstitials(int seconds) {
  Kestal::Ads::AdsManager::SetTimeToUnlockInterAd(static_cast<float>(engine::Time().FixedTime()) + static_cast<float>(seconds));
}

Kestal::Core::GameSettings* Settings() { return Kestal::Core::GameSettings::Instance(); }
}  // namespace

// Sets up the lobby before any press. UIManager is taken here, so uses of `uiManager` elsewhere
// must cope with it being empty until then.
engine::Routine GamePlayManager::OnFirstFrame() {
  MyGAEvent::LogTutorialCheckPoint(0, 1);
  if (UIManager* ui = UIManager::Instance()) {
    uiManager = *ui;
    if (ThemeSO* themes = themeData.TryGet()) ui->LoadThemeName(themes->themes);
    ui->UpdateResourceUI(0);
    // The lobby's screen set from the start, so no room button stands over the lobby.
    ui->ShowWaittingRoomUI();
  }
  WireButtons();
  const int plays = UserDataService::GetPlayCount();
  // At play count 0 only rivals 3 and 4 are switched on. NewTheme switches the others on after
  // that round.
  for (std::size_t i = 0; i < bots.size(); ++i)
    if (Bot* b = bots[i].TryGet()) b->Owner().SetActive(plays > 0 || static_cast<int>(i) >= kFirstRoundRival);
  // Returning players get the interstitial lock at once; a first-time player gets a different one
  // at the start press.
  if (plays > 0)
    if (auto* s = Settings()) LockInterstitials(s->inter_ad_countdown);
  co_return;
}

// Handlers that wait for an ad capture `self`, because the reward arrives later and the manager
// may be gone by then. They look it up again and recheck the phase when the reward lands, not only
// at the press.
void GamePlayManager::WireButtons() {
  const engine::Ref<GamePlayManager> self(*this);
  if (engine::Button* b = skipTimeBtn.TryGet())
    b->onClick.Add(this, [this] {
      if (phase_ != Phase::Dressing) return;
      // The countdown is stopped before the show begins, so it does not run on into the show.
      if (CountdownTime* cd = cdTime.TryGet()) cd->StopCd();
      ShowTime();
      Kestal::GAManager::LogEvent("click_button", "placement", "podium");
    });
  if (engine::Button* b = catwalkSkipTimeBtn.TryGet())
    b->onClick.Add(this, [this, b = engine::Ref<engine::Button>(*b)] {
      SkipCatwalkShow();
      if (b.TryGet()) b->Owner().SetActive(false);
    });
  if (engine::Button* b = startBtn.TryGet())
    b->onClick.Add(this, [this] {
      // StartOnClick also accepts the roulette phase, for the theme switch. This narrower check is
      // what drops a second start press.
      if (phase_ == Phase::Lobby) StartOnClick();
    });
  if (engine::Button* b = swicthTheme.TryGet())
    b->onClick.Add(this, [self, b = engine::Ref<engine::Button>(*b)] {
      MySimpleAdController::MyShowRewardedAd("switch_theme", [self, b] {
        GamePlayManager* m = self.TryGet();
        // A reward that lands after the round began would draw a theme nobody plays.
        if (!m || m->phase_ != Phase::Roulette) return;
        // The pending round start belongs to the old theme. Killing it and drawing again gives the
        // new roulette its full 6 seconds.
        m->tStartDelaycall.Kill();
        if (UIManager* ui = m->uiManager.TryGet()) ui->StopStartIn();
        m->StartOnClick();
        if (b.TryGet()) b->Owner().SetActive(false);
      });
    });
  if (engine::Button* b = hideResultTable.TryGet()) b->onClick.Add(this, [this] { HideResultTable(); });
  if (engine::Button* b = stylistBtn.TryGet())
    b->onClick.Add(this, [self] {
      MySimpleAdController::MyShowRewardedAd("stylist_button", [self] {
        if (GamePlayManager* m = self.TryGet(); m && m->phase_ == Phase::Dressing) m->StylistEquipItem();
      });
    });
  if (engine::Button* b = stylistBtn2.TryGet())
    b->onClick.Add(this, [self] {
      GamePlayManager* m = self.TryGet();
      engine::UiImage* fill = m ? m->stylistCoutdown.TryGet() : nullptr;
      // A fill of 0 means ready. The reward sets it to 1 and it runs down to 0 in 1.25 seconds of
      // real time; presses in between are ignored. With no fill image there is no cool-down.
      if (fill && fill->fillAmount != 0) return;
      MySimpleAdController::MyShowRewardedAd("stylist_popup", [self] {
        GamePlayManager* g = self.TryGet();
        if (!g || g->phase_ != Phase::Dressing) return;
        if (engine::UiImage* f = g->stylistCoutdown.TryGet()) {
          f->fillAmount = 1;
          engine::Ref<engine::UiImage> r(*f);
          engine::Fill(*g, [r] { return r->fillAmount; }, [r](float v) { r->fillAmount = v; }, 0.f,
                       kStylistCoolDownSeconds)
              .SetRealTime();
        }
        g->StylistEquipItem();
      });
    });
  if (engine::Button* b = watchAdsGetGoldBtn.TryGet())
    b->onClick.Add(this, [self] {
      MySimpleAdController::MyShowRewardedAd("claim_gold", [self] {
        // The gold is paid before the manager is looked up, so a watched ad counts even if the
        // scene has gone. Only hiding the panel needs the manager.
        UserDataService::AddGold(kAdGold);
        if (GamePlayManager* m = self.TryGet())
          if (UIManager* ui = m->uiManager.TryGet()) ui->HideUI(UIType::GetGold, kPanelSeconds);
        Kestal::GAManager::VirtualCurrencyEarn("gold", kAdGold, "ad_claim_gold");
      });
    });
  WireClaimButtons();
}

// Serves the first draw and the re-draw alike. The phase changes only after the theme table is
// known to hold something, so a press with no themes leaves the lobby usable.
void GamePlayManager::StartOnClick() {
  if (phase_ != Phase::Lobby && phase_ != Phase::Roulette) return;
  ThemeSO* themes = themeData.TryGet();
  if (!themes || themes->themes.empty()) return;
  phase_ = Phase::Roulette;
  MyGAEvent::LogPlayCheckPoint();
  if (bodyListClear) bodyListClear();
  if (UserDataService::GetPlayCount() == 0)
    if (auto* s = Settings()) LockInterstitials(s->first_inter_ad_countdown);
  // The draw is recorded as played at once, so a theme that is switched away still counts as
  // played.
  const ThemeSO::ThemeInfor theme = RandomThemeName(false);
  GamePlayEvent::RandomTheme(theme.themeName);
  if (UIManager* ui = uiManager.TryGet()) {
    ui->ShowUI(UIType::RandomTheme, 0);
    ui->StartFakeRandomTheme(theme);
    ui->HideUI(UIType::StartBtn, 0);
    ui->SetIconTheme(theme.themeIcon);
  }
  tStartDelaycall.Kill();
  tStartDelaycall = engine::DelayedCall(*this, kStartDelaySeconds, [this] { OnStartDelay(); }).SetRealTime();
}

// Loops until a theme is found. With five basic themes, played counts 0 to 4 return table entries
// 0 to 4 in order; at 5 the basics are marked complete and the random draw takes over.
ThemeSO::ThemeInfor GamePlayManager::RandomThemeName(bool /*reset*/) {
  ThemeSO& data = *themeData;
  const int n = static_cast<int>(data.themeName.size());
  for (;;) {
    const int pc = UserDataService::PlayedThemeCount();
    if (!UserDataService::HasCompletedBasicThemes() && pc <= ThemeSO::kBasicThemes - 1 &&
        pc < static_cast<int>(data.themes.size())) {
      const ThemeSO::ThemeInfor& theme = data.themes[static_cast<std::size_t>(pc)];
      UserDataService::AddPlayedTheme(theme.themeName);
      return theme;
    }
    if (pc >= ThemeSO::kBasicThemes && !UserDataService::HasCompletedBasicThemes()) UserDataService::CompleteBasicTheme();
    // When the count reaches the table size the record is cleared and the loop starts again.
    // Without this the draw below would reject every name and never end.
    if (pc >= n) {
      UserDataService::ResetPlayedTheme();
      continue;
    }
    // Draws until an unplayed name turns up. The name is checked in one list and the entry
    // returned from the other, so `themeName` and `themes` must match index for index.
    const int index = engine::Random::Shared().Range(0, n);
    const std::string& name = data.themeName[static_cast<std::size_t>(index)];
    if (UserDataService::CheckPlayedTheme(name)) continue;
    UserDataService::AddPlayedTheme(name);
    return data.themes[static_cast<std::size_t>(index)];
  }
}
