#pragma once
// The round's screens on the game scene's HUD: the lobby, the theme roulette, the room's HUD, the
// popups of the dressing phase, the show and the vote, the results and the gold claim, the rank
// titles, the body request and the toasts.
//
// BuildRoundScreens makes them under `hud` (the HUD canvas), registers every panel and button
// group with `ui` under its UIType, every toast under its NotifiType, and fills the screen
// manager's texts and images (roulette, start-in digits, theme name and icon, voting timer,
// introduction). The lobby's group shows as built; every other entry starts hidden, at scale 0,
// so the screen manager grows it when it shows. Close buttons are the entries' hide buttons; the
// buttons that do something are returned unwired, for the round to wire.
//
// Call it once, after BuildHud and before the first frame (the screen manager wires show and
// hide buttons then). Main thread only.

#include <vector>

#include "body/request/modify_request.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "salon/review/claim_gold.h"
#include "salon/review/rank_title.h"
#include "salon/review/results_row.h"
#include "salon/review/vote_system.h"
#include "salon/ui/ui_manager.h"

namespace scenes::round {

// What the dressing clock (CountdownTime) is given.
struct CountdownRefs {
  engine::Ref<engine::Text> countdownText;        // "02:59" on the clock pill
  engine::Ref<engine::Text> warningCountdownTxt;  // the big digit of the last ten seconds
  engine::Ref<engine::SceneObject> clockTrs;      // the clock pill, shaken in the warning
  engine::Ref<engine::Button> getMoreTimeBtn;     // "+60s" on the HUD (MoreTimeBtn)
  engine::Ref<engine::Button> getMoreTimeBtn2;    // the GetMoreTime popup's ad button
  engine::Ref<engine::Button> noGetMoreTimeBtn;   // its refusal (also hides the popup)
  engine::Ref<engine::UiImage> blur;              // the "+60s" cool-down shade, fill 0
};

struct RoundScreens {
  // Lobby.
  engine::Ref<engine::Button> startBtn;
  engine::Ref<RankTitle> rankTitle;
  // Roulette.
  engine::Ref<engine::Button> swicthTheme;
  // Room HUD and its popups.
  CountdownRefs countdown;
  engine::Ref<engine::Button> skipTimeBtn;  // "Show time!" (SkipBtn)
  engine::Ref<engine::Button> stylistBtn, stylistBtn2;
  engine::Ref<engine::UiImage> stylistCoutdown;  // the popup button's cool-down fill, 0
  engine::Ref<engine::Button> watchAdsGetGoldBtn;
  // Show.
  engine::Ref<VoteSystem> vote;  // its onVote(1..5) is the round's to set
  engine::Ref<engine::Button> catwalkSkipTimeBtn;
  // Results.
  std::vector<engine::Ref<ResultsRow>> results;  // six, top row first
  engine::Ref<engine::Button> hideResultTable;
  engine::Ref<ClaimGold> claimGold;  // its AdsClaimBtn and noThankBtn are filled
  // The body request, on the ModifyRequestPanel.
  engine::Ref<ModifyRequest> modifyRequest;
};

RoundScreens BuildRoundScreens(engine::SceneObject& hud, UIManager& ui);

}  // namespace scenes::round
