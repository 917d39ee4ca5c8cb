/*
 * Plays the steps one after another through the Host, and time moves only by running its frames:
 * nothing here sleeps. Most steps come back as a string, empty for success and otherwise the
 * reason for the failure, and the loop at the bottom turns the first reason, a thrown exception or
 * a new uncaught error into a report. Steps leave their effects in the host, so each one starts
 * from whatever the step before it left behind. The seed feeds only the random play.
 */
#include "runner.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <ostream>
#include <string>

#include "engine/core/random.h"

namespace playtest {
namespace {

constexpr double kRestTimeout = 5.0;  // a tap target must come to rest within this

class Runner {
 public:
  Runner(Host& host, std::ostream& out, std::uint64_t seed) : host_(host), out_(out), random_(seed) {}

  // Empty on success, else why the step failed.
  std::string Do(const Step& s) {
    switch (s.verb) {
      case Verb::Wait: return Advance(s.seconds);
      case Verb::Until: return Until(s.name, s.seconds);
      case Verb::Tap: return TapNamed(s.name);
      case Verb::TapAt: return Tap({s.x, s.y});
      case Verb::Drag: return Drag(s.name, {s.x, s.y}, s.seconds);
      case Verb::DragAt: return DragFrom({s.x, s.y}, {s.dx, s.dy}, s.seconds);
      case Verb::Walk: return Walk(s.name);
      case Verb::Expect: return Expect(s);
      case Verb::Absent: return Absent(s.name);
      case Verb::Screen: out_ << host_.Listing(); return {};
      case Verb::Shot: return Shot(s.name);
      case Verb::Pause: host_.Pause(true); host_.Frame(false); return {};
      case Verb::Resume: host_.Pause(false); host_.Frame(false); return {};
      // Run ends the script on a kill before it gets here; the case keeps the switch complete.
      case Verb::Kill: return {};
      case Verb::Monkey: return Monkey(s.seconds);
      case Verb::Stats: out_ << host_.Stats(s.seconds) << "\n"; return {};
    }
    return {};
  }

 private:
  std::string Advance(double seconds) {
    // A part frame counts as a whole one: 2.5 frames become 3. The tiny subtraction absorbs
    // rounding in the division, so 60.0000000001 stays 60 and does not become 61. A wait of 0 runs
    // no frame.
    const int frames = static_cast<int>(std::ceil(seconds / host_.FrameSeconds() - 1e-9));
    for (int i = 0; i < frames && !host_.QuitRequested(); ++i) host_.Frame(false);
    return {};
  }

  std::string Until(const std::string& name, double seconds) {
    // The look comes before the frame, so a target already at rest costs no time, and a limit of 0
    // still gets one look.
    for (double t = 0; t <= seconds; t += host_.FrameSeconds()) {
      const Target target = host_.Find(name);
      if (Seen(target) && target.atRest) return {};
      host_.Frame(false);
    }
    return "\"" + name + "\" was not on screen at rest within " + Seconds(seconds);
  }

  // Waits for the target to rest, then checks that a finger can reach it.
  std::string Ready(const std::string& name, Target& target) {
    for (double t = 0;; t += host_.FrameSeconds()) {
      target = host_.Find(name);
      // A name that matches nothing fails at once; only a target that exists but is off screen or
      // moving is given time.
      if (target.name.empty()) return "there is no \"" + name + "\"";
      if (target.onScreen && target.atRest) break;
      if (t > kRestTimeout) return "\"" + name + "\" is " + (target.onScreen ? "still moving" : "not on screen");
      host_.Frame(false);
    }
    if (!target.touchable) return "\"" + name + "\" cannot be touched";
    if (!target.reachable) return "\"" + name + "\" is covered by something else";
    return {};
  }

  std::string TapNamed(const std::string& name) {
    Target target;
    if (auto why = Ready(name, target); !why.empty()) return why;
    return Tap(target.centre);
  }

  std::string Tap(glm::vec2 at) {
    // Down and up each get a frame of their own, so the game runs one frame with the finger held
    // before it lifts.
    host_.FingerDown(0, at);
    host_.Frame(false);
    host_.FingerUp(0, at);
    host_.Frame(false);
    return {};
  }

  std::string Drag(const std::string& name, glm::vec2 by, double seconds) {
    Target target;
    if (auto why = Ready(name, target); !why.empty()) return why;
    return DragFrom(target.centre, by, seconds);
  }

  // A finger down at `at`, moved by `by` evenly over `seconds`, and lifted.
  std::string DragFrom(glm::vec2 at, glm::vec2 by, double seconds) {
    // Part frames are dropped, but at least one move is made: with frames of 0.1 s, 0.25 s gives 2
    // moves and 0 s gives 1. The last move has the fraction 1, so the finger lifts where it
    // already is.
    const int frames = std::max(1, static_cast<int>(seconds / host_.FrameSeconds()));
    host_.FingerDown(0, at);
    host_.Frame(false);
    for (int i = 1; i <= frames; ++i) {
      host_.FingerMove(0, at + by * (static_cast<float>(i) / frames));
      host_.Frame(false);
    }
    host_.FingerUp(0, at + by);
    host_.Frame(false);
    return {};
  }

  std::string Walk(const std::string& name) {
    constexpr double kMaxWalk = 60;
    std::string error;
    // WalkToward pushes for one frame only, so it is called again before each frame. The stick is
    // centred on arrival and on timeout, to leave no push over for the next step.
    for (double t = 0; t < kMaxWalk; t += host_.FrameSeconds()) {
      if (host_.WalkToward(name, error)) {
        host_.Stick({0, 0});
        return {};
      }
      if (!error.empty()) return error;
      host_.Frame(false);
    }
    host_.Stick({0, 0});
    return "the player did not reach \"" + name + "\" within " + Seconds(kMaxWalk);
  }

  // Looks once, without waiting, so a script needs an `until` first when something takes time to
  // appear. TEXT only has to occur somewhere in the shown text: "12" passes on "120".
  std::string Expect(const Step& s) {
    const Target target = host_.Find(s.name);
    if (target.name.empty() || !target.onScreen) return "\"" + s.name + "\" is not on screen";
    if (!target.reachable) return "\"" + s.name + "\" is covered by something else";
    if (s.hasText && target.text.find(s.text) == std::string::npos)
      return "\"" + s.name + "\" shows \"" + target.text + "\", not \"" + s.text + "\"";
    return {};
  }

  // Something covered counts as absent, and so does a name that matches nothing.
  std::string Absent(const std::string& name) {
    const Target target = host_.Find(name);
    if (Seen(target)) return "\"" + name + "\" is on screen";
    return {};
  }

  std::string Shot(const std::string& file) {
    std::string error;
    if (!host_.Shot(file, error)) return "the picture was not saved: " + error;
    return {};
  }

  // Random touches, mostly on things that can be touched, stick pushes and pauses.
  std::string Monkey(double seconds) {
    for (double t = 0; t < seconds && !host_.QuitRequested();) {
      // One roll picks the act: below 0.6 a reachable target, below 0.75 any point of the layout,
      // below 0.95 a stick push of 30 frames, else a pause of one frame. A roll of 0.7 thus taps a
      // random point.
      const float roll = random_.Value();
      if (roll < 0.6f) {
        auto targets = host_.Touchables();
        std::erase_if(targets, [](const Target& x) { return !x.onScreen || !x.reachable; });
        if (!targets.empty()) Tap(targets[static_cast<std::size_t>(random_.Range(0, static_cast<int>(targets.size())))].centre);
      } else if (roll < 0.75f) {
        Tap({random_.Range(0.f, 1080.f), random_.Range(0.f, 1920.f)});
      } else if (roll < 0.95f) {
        // The small offset gives an exactly zero vector a direction, since normalising zero would
        // divide by zero.
        host_.Stick(glm::normalize(random_.InsideUnitCircle() + glm::vec2(1e-3f)));
        for (int i = 0; i < 30; ++i) host_.Frame(false);
        host_.Stick({0, 0});
        t += 30 * host_.FrameSeconds();
      } else {
        host_.Pause(true);
        host_.Frame(false);
        host_.Pause(false);
      }
      host_.Frame(false);
      // Three frames are what a round with a tap runs: two in Tap and the one above. The time is
      // also charged when there was nothing to tap.
      t += 3 * host_.FrameSeconds();
    }
    return {};
  }

  // On screen as a player sees it: shown and not covered.
  static bool Seen(const Target& t) { return !t.name.empty() && t.onScreen && t.reachable; }

  // std::to_string writes six decimals: 0.300000 becomes 0.3, and 60.000000 becomes "60." and then
  // 60. The point stops the erasing, so the 0 of 60 survives.
  static std::string Seconds(double s) {
    std::string text = std::to_string(s);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + " s";
  }

  Host& host_;
  std::ostream& out_;
  engine::Random random_;
};

// Each line of `listing` indented under the failure, or a note that nothing was there.
std::string Indented(const std::string& listing) {
  if (listing.empty()) return "    (nothing)\n";
  std::string out;
  std::size_t from = 0;
  while (from < listing.size()) {
    // The last line may lack a newline, so its end is capped at the size. A closing newline adds
    // no blank line.
    const std::size_t end = std::min(listing.find('\n', from), listing.size());
    out += "    " + listing.substr(from, end - from) + "\n";
    from = end + 1;
  }
  return out;
}

}  // namespace

int Run(const Script& script, Host& host, std::ostream& out, std::uint64_t seed) {
  for (const auto& e : script.errors) out << "line " << e.line << ": " << e.message << "\n";
  if (!script.errors.empty()) return 2;
  Runner runner(host, out, seed);
  // Errors counted before the first step are not blamed on it; after each step, a change from this
  // number fails that step.
  const std::uint64_t errorsBefore = host.UncaughtErrors();
  for (const Step& step : script.steps) {
    // Leaves at once, without the Quit that a script run to its end gets.
    if (step.verb == Verb::Kill) {
      host.Kill();
      return 0;
    }
    std::string why;
    try {
      why = runner.Do(step);
    } catch (const std::exception& e) {  // the game could not go on (a scene that failed to load)
      why = e.what();
    }
    if (!why.empty()) {
      out << "line " << step.line << ": " << step.source << "\n  failed: " << why << "\n  on screen:\n"
          << Indented(host.Listing());
      return 1;
    }
    if (host.UncaughtErrors() != errorsBefore) {
      out << "line " << step.line << ": " << step.source << "\n  failed: an uncaught error (see the log)\n";
      return 1;
    }
    // A game that asked to quit ends the script early without a failure here; the steps left are
    // not run.
    if (host.QuitRequested()) break;
  }
  host.Quit();
  return 0;
}

}  // namespace playtest
