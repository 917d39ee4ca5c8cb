#include "game_host.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/scene/world.h"
#include "salon/player/player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_probe.h"
#include "engine/ui/ui_system.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using engine::SceneObject;
using engine::UiProbe;

constexpr glm::vec2 kReferenceSize{1080, 1920};  // the screen canvas's layout

fs::path MakeScratchFolder() {
  std::string pattern = (fs::temp_directory_path() / "playtest-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder in " + fs::temp_directory_path().string());
  return pattern;
}

}  // namespace

GameHost::GameHost(GameOptions options) {
  options.window.offscreen = true;
  if (!options.dataFolder) options.dataFolder = scratch_ = MakeScratchFolder();
  try {
    app_ = std::make_unique<GameApp>(options);
  } catch (...) {
    if (!scratch_.empty()) fs::remove_all(scratch_);
    throw;
  }
}

GameHost::~GameHost() {
  app_.reset();  // writes what the game saves on the way out before its folder can go
  std::error_code ignored;
  if (!scratch_.empty()) fs::remove_all(scratch_, ignored);
}

void GameHost::Frame(bool draw) {
  app_->Frame(kFrameSeconds, draw);
  stickLifted_ = false;
}

float GameHost::Scale() const {
  return engine::CanvasScale(app_->Ui().WindowSize(), kReferenceSize, engine::CanvasMatch::Expand);
}

Target GameHost::Describe(const SceneObject& o) const {
  engine::UiSystem& ui = app_->Ui();
  const UiProbe probe(ui);
  Target t;
  t.name = o.Name();
  t.path = o.DebugPath();
  t.touchable = UiProbe::IsTouchable(o);
  t.onScreen = probe.Shown(o);
  t.reachable = t.onScreen && probe.Reachable(o);
  t.atRest = probe.AtRest(o);
  t.centre = probe.Centre(o).value_or(glm::vec2(-1)) / Scale();
  t.text = probe.TextOf(o);
  return t;
}

// A solid thing of the 3D scene (a display item on its form), touched where it is drawn: the
// middle of its collider seen through the window's camera. Reachable when the screen there lets
// the touch through to the world (nothing drawn takes it, or only a clear sheet that passes it on)
// and the game's ray along the touch, on the thing's own layer, meets it first.
Target GameHost::WorldTarget(const std::string& name) const {
  const SceneObject* o = app_->Engine().GetWorld().FindByName(name);
  const engine::Collider* collider = o ? o->GetComponent<engine::Collider>() : nullptr;
  if (!collider || collider->isTrigger) return {};
  engine::UiSystem& ui = app_->Ui();
  const glm::vec2 window = ui.WindowSize();
  const glm::vec3 middle = o->GetTransform().TransformPoint(collider->center);
  const glm::vec4 clip = ui.viewProjection * glm::vec4(middle, 1);
  Target t;
  t.name = o->Name();
  t.path = o->DebugPath();
  t.touchable = true;
  t.atRest = true;
  if (clip.w <= 0) return t;
  const glm::vec2 at = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * window;
  t.centre = at / Scale();
  t.onScreen = o->ActiveInHierarchy() && engine::UiRect{{0, 0}, window}.Contains(at);
  if (!t.onScreen) return t;
  const auto hit = ui.HitTest(at);
  const bool through = !hit || hit->graphic->passesToWorld;
  const glm::mat4 toWorld = glm::inverse(ui.viewProjection);
  const glm::vec2 ndc = at / window * 2.f - 1.f;
  glm::vec4 near = toWorld * glm::vec4(ndc, -1, 1), far = toWorld * glm::vec4(ndc, 1, 1);
  near /= near.w;
  far /= far.w;
  const glm::vec3 along = glm::vec3(far - near);
  const auto first = engine::Raycast(glm::vec3(near), glm::normalize(along), glm::length(along), 1u << o->Layer(),
                                     engine::QueryTriggers::Ignore);
  t.reachable = through && first && &first->collider->Owner() == o;
  return t;
}

// Each query lays the UI out first: the game has run since the last layout, and the layout's
// list points at objects that the end of the frame may have destroyed. A name that nothing on
// the screen's canvases has is looked for among the solid things of the 3D scene.
Target GameHost::Find(const std::string& name) {
  app_->Ui().Layout();
  const SceneObject* o = UiProbe(app_->Ui()).Find(name);
  return o ? Describe(*o) : WorldTarget(name);
}

std::vector<Target> GameHost::Touchables() {
  app_->Ui().Layout();
  std::vector<Target> out;
  std::function<void(const SceneObject&)> visit = [&](const SceneObject& o) {
    if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
    if (UiProbe::IsTouchable(o)) out.push_back(Describe(o));
    for (const SceneObject* child : o.Children()) visit(*child);
  };
  for (const engine::CanvasFrame& f : app_->Ui().Frames()) visit(*f.root);
  return out;
}

std::string GameHost::Listing() {
  app_->Ui().Layout();
  auto entries = UiProbe(app_->Ui()).Screen();
  for (auto& e : entries) e.centre /= Scale();
  return UiProbe::Format(entries);
}

void GameHost::FingerDown(int finger, glm::vec2 at) { app_->Engine().GetInput().FingerDown(finger, at * Scale()); }
void GameHost::FingerMove(int finger, glm::vec2 at) { app_->Engine().GetInput().FingerMove(finger, at * Scale()); }
void GameHost::FingerUp(int finger, glm::vec2 at) { app_->Engine().GetInput().FingerUp(finger, at * Scale()); }

namespace {
constexpr float kArrived = 0.9f;       // world units from the place, across the floor
constexpr float kTakenIn = 2.5f;       // as near as a zone that stops her may lie
constexpr float kStickPush = 0.8f;     // of the knob's travel: well past the drag threshold
constexpr int kStickFinger = 7;        // a finger of its own, apart from taps

const Player* ThePlayer(engine::World& world) { return world.FindFirst<Player>(); }

// The way across the walkable mesh toward `to`: the next corner to head for, and where the walk
// ends (the reachable place nearest to `to`, for a place that stands off the mesh, such as a
// booth's displays). Straight there without a mesh.
struct Way {
  glm::vec3 next, end;
};
Way WayTo(glm::vec3 from, glm::vec3 to) {
  constexpr float kFarOff = 6;  // how far off the mesh a place may stand (a booth's middle)
  if (const engine::NavMesh* mesh = engine::CurrentNavMesh()) {
    engine::NavPath path = mesh->FindPath(from, to);
    if (path.corners.empty())
      if (const auto near = mesh->NearestPoint(to, kFarOff)) path = mesh->FindPath(from, *near);
    if (!path.corners.empty()) {
      Way way{path.corners.back(), path.corners.back()};
      for (const glm::vec3& corner : path.corners)
        if (glm::distance(glm::vec2(corner.x, corner.z), glm::vec2(from.x, from.z)) > 0.2f) {
          way.next = corner;
          break;
        }
      return way;
    }
  }
  return {to, to};
}

float Across(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

// A place with a zone of its own (a station, a booth) is walked into from the front, as a player
// lines up with a door: first to a doorstep this far clear of the zone's front, then in. Straight
// along the row of stations her path would cut through the neighbours' zones, which take her in.
constexpr float kDoorstepClear = 0.6f;
// Where a walk into the place ends: the middle of its zone on the floor, which lies toward the
// front of a booth (its apron), so that an island booth is walked up to from its front; the
// place itself when it has no zone.
glm::vec3 InsideOf(const SceneObject& place) {
  const auto* zone = place.GetComponent<engine::BoxCollider>();
  if (!zone || !zone->isTrigger) return place.GetTransform().Position();
  return place.GetTransform().TransformPoint({zone->center.x, 0, zone->center.z});
}

std::optional<glm::vec3> DoorstepOf(const SceneObject& place) {
  const auto* zone = place.GetComponent<engine::BoxCollider>();
  if (!zone || !zone->isTrigger) return std::nullopt;
  return place.GetTransform().TransformPoint({0, 0, zone->center.z + zone->size.z / 2 + kDoorstepClear});
}
}  // namespace

bool GameHost::WalkToward(const std::string& name, std::string& error) {
  engine::World& world = app_->Engine().GetWorld();
  const Player* player = ThePlayer(world);
  if (!player) {
    error = "no player in this scene";
    return false;
  }
  const SceneObject* place = world.FindByName(name);
  if (!place) {
    error = "there is no place \"" + name + "\"";
    return false;
  }
  if (name != walkingTo_) {
    walkingTo_ = name;
    onDoorstep_ = false;
  }
  const glm::vec3 at = player->Owner().GetTransform().Position(), to = InsideOf(*place);
  const std::optional<glm::vec3> doorstep = DoorstepOf(*place);
  if (doorstep && !onDoorstep_) {
    const Way there = WayTo(at, *doorstep);  // as near as the walkable ground comes
    onDoorstep_ = Across(at, *doorstep) < kArrived || Across(at, there.end) < kArrived;
  }
  const bool inward = !doorstep || onDoorstep_;
  const Way way = WayTo(at, inward ? to : *doorstep);
  if (inward && (Across(at, to) < kArrived || Across(at, way.end) < kArrived)) {
    walkingTo_.clear();
    return true;
  }
  // A zone that takes her (a station's service) takes the stick away: near the place, she is there.
  const Target stick = Find("Joystick");
  if (stick.name.empty() || !stick.onScreen || !player->CanMoveNow()) {
    walkingTo_.clear();
    if (stickHeld_ && Across(at, to) < kTakenIn) return true;
    error = stickHeld_ ? fmt::format("she was stopped {:.1f} short of \"{}\", at {:.1f}, {:.1f}", Across(at, to), name, at.x, at.z)
                       : "the stick is not on screen";
    return false;
  }
  glm::vec3 along = way.next - at;
  along.y = 0;
  // The stick's axes are read in the camera rig's frame: turn the world direction back into it.
  if (const SceneObject* view = player->rotationView.TryGet()) along = view->GetTransform().InverseTransformDirection(along);
  const glm::vec2 push(along.x, along.z);
  Stick(glm::length(push) > 1e-4f ? glm::normalize(push) : glm::vec2(0));
  return false;
}

// Drags from the knob as a thumb would, through the hit test; zero lifts the thumb. A thumb
// lifted in this frame presses again only in the next: the input takes one touch of a finger per
// frame, as a screen reports them.
void GameHost::Stick(glm::vec2 direction) {
  const Target knob = Find("Joystick");
  if (knob.name.empty() || !knob.reachable || glm::length(direction) < 1e-4f) {
    LiftStick();
    return;
  }
  if (!stickHeld_) {
    if (stickLifted_) return;
    FingerDown(kStickFinger, knob.centre);
  }
  stickHeld_ = true;
  stickAt_ = knob.centre + glm::normalize(direction) * kStickPush * kStickTravel;
  FingerMove(kStickFinger, stickAt_);
}

void GameHost::LiftStick() {
  if (!stickHeld_) return;
  FingerUp(kStickFinger, stickAt_);
  stickHeld_ = false;
  stickLifted_ = true;
}

void GameHost::Pause(bool paused) { app_->SetPaused(paused); }

std::uint64_t GameHost::UncaughtErrors() const { return engine::log::UncaughtErrorCount(); }

bool GameHost::QuitRequested() const { return !app_->Running(); }

void GameHost::Quit() { app_->Quit(); }

void GameHost::Kill() {
  // The simulated clock runs far ahead of the disk: what the game handed to the storage writer
  // before the kill would long be on disk after that much play, so it is waited for. Nothing of
  // the game runs: no hook, no save.
  app_->Engine().Prefs().Flush();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::error_code ignored;
  if (!scratch_.empty()) fs::remove_all(scratch_, ignored);
  std::_Exit(0);
}

}  // namespace playtest
