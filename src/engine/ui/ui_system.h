#pragma once
// UiSystem: runs every canvas of the world each frame. Made once by the application after the
// engine (one at a time; UiSystem::Get()), it installs two engine systems:
//   Input phase:      fits and lays out the canvases, then routes this frame's touches through
//                     the one hit test into pointer events;
//   LateFrame phase:  when the engine is drawing (while paused: right after the input), lays out again (code has run since; controls
//                     have tinted in OnLateFrame) and builds one draw list per canvas, in drawing
//                     order, handing each to `sink` (by default Renderer::SubmitUi, which does
//                     nothing without a renderer). The lists stay valid and unchanged until the
//                     next Draw(), so the renderer may hold them through the Draw phase.
// Layout(), RouteInput() and Draw() may also be called directly (tests, the playtest probe).
//
// The platform feeds the window's safe area, the on-screen keyboard's typing (TypeText,
// Backspace, Submit: for the focused text field) and, for world canvases, the camera's
// view-projection. Main thread only.

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/active_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/events/hit_test.h"
#include "engine/ui/events/pointer_router.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/sprite_set.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class UiSystem final : public PointerSpace {
 public:
  explicit UiSystem(Engine& engine, bool installSystems = true);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  static UiSystem& Get();  // throws std::logic_error when there is none
  static UiSystem* TryGet();

  std::function<void(const UiDrawList&)> sink;
  glm::vec4 safeInsets{0};      // left, bottom, right, top, in window pixels
  // Of the camera that sees the world canvases: taken each layout from the window camera drawn
  // last (the highest depth), and kept as set when the scene has none.
  glm::mat4 viewProjection{1};

  void Layout();
  void RouteInput();
  const std::vector<UiDrawList>& Draw();

  std::optional<UiHit> HitTest(glm::vec2 window) const;
  std::optional<glm::vec2> WindowToLocal(const SceneObject& object, glm::vec2 window) const override;
  std::optional<glm::vec2> LocalToWindow(const SceneObject& object, glm::vec2 local) const;
  // The canvases as last laid out, in drawing order; and the one holding `object`.
  const std::vector<CanvasFrame>& Frames() const { return frames_; }
  const CanvasFrame* FrameOf(const SceneObject& object) const;
  glm::vec2 WindowSize() const;

  void TypeText(std::string_view utf8);
  void Backspace();
  void Submit();

  GlyphAtlas& Atlas() { return atlas_; }
  SpriteSet& Sprites() { return sprites_; }
  PointerRouter& Router() { return router_; }
  // Batches (draw calls) in the lists of the last Draw().
  std::size_t DrawCount() const;

  // Where an object's rect was on screen at the last layouts of this frame and the one before
  // (a frame starts with each RouteInput, paused or not), for telling whether it is at rest.
  // Kept for objects that draw something.
  struct Placement {
    UiRect window;
    float alpha = 0;
    std::uint64_t frame = 0;
  };
  std::optional<Placement> Placed(const SceneObject& object, bool previous = false) const;

 private:
  void Record();
  void Build();

  Engine& engine_;
  std::vector<Engine::SystemId> systems_;
  GlyphAtlas atlas_;
  SpriteSet sprites_;
  PointerRouter router_;
  ActiveList<Canvas> canvasList_;
  ActiveList<Camera> cameraList_;
  std::vector<Canvas*> canvases_;
  std::uint64_t laidOutVersion_ = 0;  // the world's version at the last layout
  std::vector<CanvasFrame> frames_;
  std::vector<UiDrawList> lists_;
  // (instance id, placement) in the order recorded: a later entry for an object overrides.
  std::vector<std::pair<std::uint64_t, Placement>> now_, before_;
  std::uint64_t recordedFrame_ = ~0ull;
  std::uint64_t step_ = 0;
  UiSystem* previous_ = nullptr;
};

// A UI object: a scene object with a RectTransform, pinned at the centre of its parent.
SceneObject& CreateUiObject(std::string name, SceneObject* parent, glm::vec2 size = {100, 100});

}  // namespace engine
