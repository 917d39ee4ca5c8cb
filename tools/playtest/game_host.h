#pragma once
// GameHost: the runner's host over the real game. It runs a GameApp in an offscreen window on a
// simulated clock of kFrameSeconds a frame, as fast as it can, drawing only when asked; it sees
// the screen only through the layout and hit test that fingers use (engine::UiProbe) and
// touches it only through engine::Input.
//
// Places given to and taken from the runner are in reference layout units: window pixels over
// the screen canvas's scale (1080 x 1920, Expand), y up, origin bottom left. A 9:16 window spans
// 1080 x 1920 of them at any --size; other shapes span more on one axis, as the canvas does.
//
// Without a data folder the game plays on a fresh temporary one, removed when the host goes and
// on Kill. Main thread only; one at a time, as the game is.

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "host.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace playtest {

class GameHost final : public Host {
 public:
  static constexpr double kFrameSeconds = 1.0 / 61;

  // Opens the window offscreen whatever `options.window.offscreen` says. Throws what GameApp
  // throws (no GL ES context, missing content), or std::runtime_error when no temporary data
  // folder can be made.
  explicit GameHost(GameOptions options);
  ~GameHost() override;

  void Frame(bool draw) override;
  double FrameSeconds() const override { return kFrameSeconds; }
  // The UI object of that name, else a solid thing of the 3D scene of that name (tapped where it
  // is drawn, through the same hit test and the game's own ray).
  Target Find(const std::string& name) override;
  std::vector<Target> Touchables() override;
  std::string Listing() override;

  void FingerDown(int finger, glm::vec2 at) override;
  void FingerMove(int finger, glm::vec2 at) override;
  void FingerUp(int finger, glm::vec2 at) override;
  // WalkToward pushes the stick along a path on the walkable mesh to the object of that name
  // (to the reachable place nearest to it, for one that stands off the mesh) and says whether
  // she is there. A place with a zone of its own is walked into from its front, by way of a
  // doorstep just clear of the zone. Walking into a zone that stops her and takes the stick (a station's service)
  // within a few steps of the place counts as there. It fails when the scene has no player or no
  // such object, or the stick is not on screen or is taken elsewhere. Stick drags a finger of its own from the
  // knob (through the hit test, as a thumb would) and holds it there; zero lifts it.
  bool WalkToward(const std::string& name, std::string& error) override;
  void Stick(glm::vec2 direction) override;

  // As the window's minimise and restore would.
  void Pause(bool paused) override;
  // Lays out the UI, draws the current frame offscreen at the window's size and writes a PNG,
  // making its folder. False with `error` set when the picture cannot be drawn or written.
  bool Shot(const std::string& file, std::string& error) override;
  std::string Stats(double seconds) override;
  std::uint64_t UncaughtErrors() const override;
  bool QuitRequested() const override;
  void Quit() override;
  // Ends the process at once with code 0: no quit hook runs and nothing more is saved.
  [[noreturn]] void Kill() override;

  // The code the game asked to exit with (non-zero when it stopped on an error).
  int GameExitCode() { return app_->Engine().ExitCode(); }

 private:
  Target Describe(const engine::SceneObject& object) const;
  Target WorldTarget(const std::string& name) const;
  float Scale() const;  // window pixels per reference unit

  static constexpr float kStickTravel = 95;  // reference units from the knob's rest to the rim
  void LiftStick();

  std::string walkingTo_;    // the place of the walk under way, if any
  bool onDoorstep_ = false;  // that walk has reached the place's doorstep
  bool stickHeld_ = false;
  bool stickLifted_ = false;  // in this frame
  glm::vec2 stickAt_{0};
  std::filesystem::path scratch_;  // the temporary data folder, when there is one
  std::unique_ptr<GameApp> app_;
};

}  // namespace playtest
