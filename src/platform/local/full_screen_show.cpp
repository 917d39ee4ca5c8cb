/*
 * Puts one full-screen ad up at a time, pausing the engine for it and resuming when it closes. The
 * shared record of the current show holds an id; the handlers given to the screens carry the same
 * id and do nothing once the two differ or the record is gone.
 */
#include "platform/local/full_screen_show.h"

#include <cstdint>
#include <memory>

#include "engine/engine.h"

namespace platform::local {
namespace {

struct Showing {
  std::uint64_t id = 0;
  bool pausedByUs = false;
};

// Not set back by a reset, so an id is not reused and a late call from a forgotten show cannot
// match a newer one.
std::uint64_t shows = 0;
std::unique_ptr<Showing> up;

// What the screens call: reports for the show `id`, dropped once another show or a reset came.
struct Relay {
  std::uint64_t id;
  HouseAdFormat format;
  std::shared_ptr<FullScreenReports> reports;
  // Shared because each handler holds its own copy of the relay, and all must see the same flag.
  std::shared_ptr<bool> opened = std::make_shared<bool>(false);

  bool Current() const { return up && up->id == id; }
  void Opened() const {
    if (!Current() || *opened) return;
    *opened = true;
    if (reports->opened) reports->opened();
  }
  void Clicked() const {
    if (Current() && *opened && reports->clicked) reports->clicked();
  }
  void Closed(bool watchedToEnd) const {
    if (!Current()) return;
    Opened();  // screens that close without saying it opened still put it up
    // Read before the record is destroyed. The record goes before the reports, so a closed handler
    // may start the next ad at once.
    const bool resume = up->pausedByUs;
    up.reset();
    if (resume) engine::Engine::Get().SetPaused(false);
    if (reports->closed) reports->closed(format == HouseAdFormat::Rewarded && watchedToEnd);
  }
};

}  // namespace

bool ShowFullScreenAd(HouseAdFormat format, const std::string& unit, const HouseCreative& creative,
                      FullScreenReports reports) {
  if (up) return false;
  engine::Engine& e = engine::Engine::Get();
  // If the game was already paused, this is false and closing the ad leaves it paused.
  up = std::make_unique<Showing>(Showing{++shows, !e.Paused()});
  const Relay relay{up->id, format, std::make_shared<FullScreenReports>(std::move(reports))};
  if (up->pausedByUs) e.SetPaused(true);
  HouseScreens* screens = Screens();
  if (!screens) {
    relay.Opened();
    relay.Closed(false);
    return true;
  }
  FullScreenHandlers handlers;
  handlers.onOpened = [relay] { relay.Opened(); };
  handlers.onClicked = [relay] { relay.Clicked(); };
  handlers.onClosed = [relay](bool watchedToEnd) { relay.Closed(watchedToEnd); };
  screens->ShowFullScreen(format, unit, creative, std::move(handlers));
  return true;
}

bool FullScreenAdUp() { return up != nullptr; }

void ResetFullScreenAd() { up.reset(); }

}  // namespace platform::local
