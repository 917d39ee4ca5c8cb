/*
 * Takes units through their stages: a load starts a timer, the timer settles it as ready or
 * failed, and a show leads a ready full-screen unit through showing to shown, after which it must
 * be loaded again. Results go out through Raise, which posts them, so a subscriber is not called
 * from inside Load or Show. The delayed lambdas hold a format and id instead of a Unit pointer,
 * because units_ can reallocate while they wait.
 */
#include "engine/core/log.h"
#include "platform/local/full_screen_show.h"
#include "platform/local/mediation_local.h"
#include "platform/local/service_loop.h"
#include "platform/services_config.h"

namespace platform::ads {

bool LocalMediation::IsReady(MediationFormat format, const std::string& unit) const {
  const Unit* u = Find(format, unit);
  // Views answer false even when loaded, since they do not go through Show.
  return initialized_ && u && !u->view && u->stage == Stage::Ready;
}

void LocalMediation::StartLoad(Unit& unit) {
  unit.stage = Stage::Loading;
  unit.load = ++loads_;
  local::PostAfter(Services().loadSeconds, [this, format = unit.format, id = unit.id, load = unit.load] { FinishLoad(format, id, load); });
}

void LocalMediation::FinishLoad(MediationFormat format, const std::string& id, std::uint64_t load) {
  Unit* unit = Find(format, id);
  // The unit may have been cleared by Reset or have moved on since the timer started, so only the
  // load that it still waits for may settle it.
  if (!unit || unit->load != load || unit->stage != Stage::Loading) return;
  if (Services().NoFill(local::FormatKey(HouseFormat(format)))) {
    unit->stage = Stage::Failed;
    unit->error = kNoFill;
    return RaiseLoadFailed(format, id, kNoFill, "No Fill");
  }
  // The address is kept and read again when the ad goes up, so the house ad must outlive this
  // call.
  unit->ad = &local::NextHouseAd();
  unit->revenue = local::ImpressionRevenue(HouseFormat(format), *unit->ad);
  unit->stage = Stage::Ready;
  const MediationAdInfo info = Info(*unit);
  Raise(format, [id, info](const MediationCallbacks& c) {
    if (c.onLoaded) c.onLoaded(id, info);
  });
  // ShowView was called while the load was running and only marked the view visible; it goes up
  // now.
  if (unit->view && unit->visible) PutViewUp(*unit);
}

void LocalMediation::Load(MediationFormat format, const std::string& unit) {
  if (format == MediationFormat::Banner || format == MediationFormat::MRec) {
    engine::log::Warn("Mediation: Load is for full-screen formats; a {} view loads by itself", FormatText(format));
    return;
  }
  if (!initialized_) return RaiseLoadFailed(format, unit, kNotInitialized, "The SDK has not been initialised");
  Unit& u = Seen(format, unit);
  if (u.stage == Stage::Loading) return;  // its outcome is on the way
  // An ad that is already waiting is announced again, with the same creative and revenue, and no
  // new load starts.
  if (u.stage == Stage::Ready) {
    const MediationAdInfo info = Info(u);
    return Raise(format, [unit, info](const MediationCallbacks& c) {
      if (c.onLoaded) c.onLoaded(unit, info);
    });
  }
  StartLoad(u);
}

void LocalMediation::Show(MediationFormat format, const std::string& unit, const std::string& placement) {
  if (!initialized_) return RaiseLoadFailed(format, unit, kNotInitialized, "The SDK has not been initialised");
  Unit* u = Find(format, unit);
  // Not being ready takes precedence over another ad showing. Zero means go ahead, so both error
  // codes must differ from 0.
  const int refusal = !u || u->view || u->stage != Stage::Ready ? kNotReady : local::FullScreenAdUp() ? kAlreadyShowing : 0;
  if (refusal) {
    const MediationErrorInfo error{refusal, refusal == kNotReady ? "No ad is ready for this unit" : "Another ad is showing", ""};
    // A unit that was never loaded has no record, so its info is built by hand with zero revenue.
    const MediationAdInfo info = u ? Info(*u, placement) : MediationAdInfo{unit, FormatText(format), kNetwork, placement, 0, kPrecision};
    return Raise(format, [unit, error, info](const MediationCallbacks& c) {
      if (c.onDisplayFailed) c.onDisplayFailed(unit, error, info);
    });
  }
  // Set before the ad opens, so a second Show for this unit is refused as not ready.
  u->stage = Stage::Showing;
  // Copied once, so every report of this show carries the same revenue and placement, even if the
  // unit is loaded again meanwhile.
  const MediationAdInfo info = Info(*u, placement);
  local::FullScreenReports reports;
  reports.opened = [this, format, unit, info] {
    Raise(format, [unit, info](const MediationCallbacks& c) {
      if (c.onDisplayed) c.onDisplayed(unit, info);
    });
    Raise(format, [unit, info](const MediationCallbacks& c) {
      if (c.onRevenuePaid) c.onRevenuePaid(unit, info);
    });
  };
  reports.clicked = [this, format, unit, info] {
    Raise(format, [unit, info](const MediationCallbacks& c) {
      if (c.onClicked) c.onClicked(unit, info);
    });
  };
  reports.closed = [this, format, unit, info](bool rewardEarned) {
    // Load is allowed while the ad is up and moves the unit to Loading or beyond; overwriting that
    // stage with Shown would lose the new load.
    if (Unit* shown = Find(format, unit); shown && shown->stage == Stage::Showing) shown->stage = Stage::Shown;
    if (rewardEarned)
      Raise(format, [unit, info](const MediationCallbacks& c) {
        if (c.onRewardReceived) c.onRewardReceived(unit, MediationReward{"reward", 1}, info);
      });
    Raise(format, [unit, info](const MediationCallbacks& c) {
      if (c.onHidden) c.onHidden(unit, info);
    });
  };
  local::ShowFullScreenAd(HouseFormat(format), unit, u->ad->creative, std::move(reports));
}

}  // namespace platform::ads
