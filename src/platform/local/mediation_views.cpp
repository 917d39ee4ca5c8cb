/*
 * Runs the banner and MRec views, for which loading and visibility are independent. Creating a
 * view starts its load, and it goes up as soon as it is both ready and visible: ShowView handles a
 * load that finished first, FinishLoad a view that was shown first. Clicks and revenue go to the
 * format's subscribers through Raise. With no screens installed, the records and revenue events
 * carry on and the debugger writes to the log.
 */
#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/local/mediation_local.h"
#include "platform/local/service_loop.h"

namespace platform::ads {
namespace {

local::ViewPlace PlaceOf(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopCenter: return local::ViewPlace::Top;
    case BannerPosition::BottomCenter: return local::ViewPlace::Bottom;
    case BannerPosition::Centered: return local::ViewPlace::Centre;
  }
  return local::ViewPlace::Bottom;
}

}  // namespace

void LocalMediation::CreateView(MediationFormat format, const std::string& unit, local::ViewPlace place) {
  // A unit gets one view per format; a repeated call leaves the first one's place and load
  // untouched.
  if (Find(format, unit)) {
    engine::log::Warn("Mediation: the {} view of {} exists already", FormatText(format), unit);
    return;
  }
  Unit& u = Seen(format, unit);
  // This mark makes IsReady and Show turn the unit away, and ShowView and HideView accept it.
  u.view = true;
  u.place = place;
  if (!initialized_) {
    // The record stays, so the debugger lists the view with its error.
    u.stage = Stage::Failed;
    u.error = kNotInitialized;
    return RaiseLoadFailed(format, unit, kNotInitialized, "The SDK has not been initialised");
  }
  StartLoad(u);
}

void LocalMediation::CreateBanner(const std::string& unit, BannerPosition position) {
  CreateView(MediationFormat::Banner, unit, PlaceOf(position));
}

void LocalMediation::CreateMRec(const std::string& unit, BannerPosition position) {
  CreateView(MediationFormat::MRec, unit, PlaceOf(position));
}

void LocalMediation::CreateMRec(const std::string& unit, glm::vec2) {
  CreateView(MediationFormat::MRec, unit, local::ViewPlace::Custom);
}

void LocalMediation::SetBannerBackgroundColor(const std::string& unit, glm::vec4 rgba) {
  // A colour for a banner that has not been created is dropped, as no record is added for it.
  if (Unit* u = Find(MediationFormat::Banner, unit)) u->background = rgba;
}

// The unit must be Ready, because its ad is dereferenced here; both callers make sure of that.
void LocalMediation::PutViewUp(const Unit& unit) {
  if (local::HouseScreens* screens = local::Screens()) {
    const MediationFormat format = unit.format;
    // The click handler may run long after this call, when a reference into units_ could dangle,
    // so it gets copies.
    const std::string id = unit.id;
    const MediationAdInfo info = Info(unit);
    screens->ShowView(HouseFormat(format), id, unit.ad->creative, unit.place, [this, format, id, info] {
      Raise(format, [id, info](const MediationCallbacks& c) {
        if (c.onClicked) c.onClicked(id, info);
      });
    });
  }
  // Raised each time a view goes up, with or without screens: showing, hiding and showing again
  // reports the revenue twice.
  const MediationAdInfo info = Info(unit);
  Raise(unit.format, [id = unit.id, info](const MediationCallbacks& c) {
    if (c.onRevenuePaid) c.onRevenuePaid(id, info);
  });
}

void LocalMediation::ShowView(MediationFormat format, const std::string& unit) {
  Unit* u = Find(format, unit);
  if (!u || !u->view) {
    engine::log::Warn("Mediation: no {} view of {} to show; create it first", FormatText(format), unit);
    return;
  }
  // Without the earlier state, a repeated ShowView would put the view up again and report revenue
  // a second time.
  const bool wasUp = u->visible;
  u->visible = true;
  if (!wasUp && u->stage == Stage::Ready) PutViewUp(*u);
}

void LocalMediation::HideView(MediationFormat format, const std::string& unit) {
  Unit* u = Find(format, unit);
  if (!u || !u->view || !u->visible) return;
  // Clearing this during a load also keeps FinishLoad from putting the view up. The screens can
  // therefore be asked to hide a unit that they were never given.
  u->visible = false;
  if (local::HouseScreens* screens = local::Screens()) screens->HideView(unit);
}

void LocalMediation::ShowMediationDebugger() {
  std::vector<local::DebuggerRow> rows;
  for (const Unit& u : units_) {
    std::string state;
    switch (u.stage) {
      case Stage::Idle: state = "idle"; break;
      case Stage::Loading: state = "loading"; break;
      // Four decimals keep small amounts visible: 0.012 becomes "ready 0.0120 USD".
      case Stage::Ready: state = fmt::format("ready {:.4f} USD", u.revenue); break;
      case Stage::Failed: state = fmt::format("failed {}", u.error); break;
      case Stage::Showing: state = "showing"; break;
      case Stage::Shown: state = "shown"; break;
    }
    // This tells what was asked for, not what is on screen: a view shown before its load ends
    // reads "loading, shown".
    if (u.view) state += u.visible ? ", shown" : ", hidden";
    rows.push_back({kNetwork, FormatText(u.format), u.id, state});
  }
  // The rows are moved away only on this path, which returns, so the log below still has them.
  if (local::HouseScreens* screens = local::Screens()) return screens->ShowDebugger(std::move(rows));
  engine::log::Info("Mediation debugger: {} units", rows.size());
  for (const auto& r : rows) engine::log::Info("  {} {} {}: {}", r.provider, r.format, r.unit, r.state);
}

}  // namespace platform::ads
