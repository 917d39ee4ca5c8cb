/*
 * Runs the UI for one engine: lays out the canvases, routes touches and produces draw lists,
 * either from installed engine systems or by direct calls. Layout() fills frames_, which hit
 * testing, point conversion and drawing all read, so it must come first. RouteInput() may keep the
 * previous layout when no touch is down, while Draw() lays out each time. The running instance is
 * kept in a file-level pointer for Get().
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/layout/fade_group.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {
namespace {

UiSystem* current = nullptr;
// At 400 dpi this makes a drag start at 24 pixels; at 100 dpi it would be 6, so RouteInput's floor
// of 10 applies.
constexpr float kDragThresholdInches = 0.06f;

bool Within(const SceneObject* o, const SceneObject& ancestor) {
  for (; o; o = o->Parent())
    if (o == &ancestor) return true;
  return false;
}

// The camera whose picture ends up on top in the window: world canvases are seen through it.
const Camera* WindowCamera(const std::vector<Camera*>& cameras) {
  // Cameras that render into a target are passed over. On equal depth the later camera in the list
  // wins.
  const Camera* top = nullptr;
  for (const Camera* c : cameras)
    if (!c->target && (!top || c->depth >= top->depth)) top = c;
  return top;
}

}  // namespace

UiSystem::UiSystem(Engine& engine, bool installSystems) : engine_(engine), previous_(current) {
  current = this;
  sink = [](const UiDrawList& list) { Renderer::SubmitUi(list); };
  // A press outside the focused field takes its focus away. A press on nothing arrives as null,
  // which is within no object, so it does the same.
  router_.onPress = [](SceneObject* pressed) {
    TextField* f = TextField::FocusedField();
    if (f && !Within(pressed, f->Owner())) f->Blur();
  };
  if (installSystems) {
    // The callbacks hold `this`, which is why the destructor must remove them from the engine.
    systems_.push_back(engine.AddSystem(Phase::Input, [this] {
      RouteInput();
      // A paused engine skips the late frame but still draws (a full-screen ad is UI).
      if (engine_.Paused() && engine_.drawing) Draw();
    }));
    systems_.push_back(engine.AddSystem(Phase::LateFrame, [this] {
      if (engine_.drawing) Draw();
    }));
  }
}

UiSystem::~UiSystem() {
  for (auto id : systems_) engine_.RemoveSystem(id);
  // Puts back the instance that was current before this one, so overlapping instances have to be
  // destroyed in reverse order of their creation.
  current = previous_;
}

UiSystem& UiSystem::Get() {
  if (!current) throw std::logic_error("no UI system is running");
  return *current;
}
UiSystem* UiSystem::TryGet() { return current; }

glm::vec2 UiSystem::WindowSize() const { return glm::vec2(engine_.GetInput().screenSize); }

// The order matters: sort, take the camera's matrix, fit each canvas, collect it, then record.
// World canvases are fitted with viewProjection, and Record() converts its rects with it.
void UiSystem::Layout() {
  World& world = engine_.GetWorld();
  std::vector<Canvas*>& canvases = canvases_;
  canvases = canvasList_.Get(world);
  // Drawing order: world canvases, then screen ones, each by sortOrder (ties in build order).
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    const bool sa = a->mode == CanvasMode::Screen, sb = b->mode == CanvasMode::Screen;
    // When the modes differ, the world canvas goes first whatever its sortOrder: world 5 is drawn
    // before screen 0.
    return sa != sb ? sb : a->sortOrder < b->sortOrder;
  });
  frames_.resize(canvases.size());
  const glm::vec2 window = WindowSize();
  // A window of zero height would divide by zero in the aspect ratio, so the earlier matrix is
  // kept then.
  if (const Camera* camera = WindowCamera(cameraList_.Get(world)); camera && window.y > 0)
    viewProjection = camera->Projection(window.x / window.y) * camera->View();
  for (std::size_t i = 0; i < canvases.size(); ++i) {
    if (canvases[i]->mode == CanvasMode::Screen) canvases[i]->FitScreen(window, safeInsets);
    else canvases[i]->FitWorld(window, viewProjection);
    CollectCanvas(*canvases[i], frames_[i]);
  }
  // The version is read after the canvases are laid out, so changes made by the layout itself do
  // not count as new ones.
  laidOutVersion_ = world.Version();
  Record();
}

void UiSystem::RouteInput() {
  // The step advances before any layout, so that Record() sees a new frame and moves the old
  // placements to before_.
  ++step_;
  const Input& input = engine_.GetInput();
  // With no finger on the screen nothing is hit-tested, and the last frame's layout stands while
  // nothing has been shown, hidden or destroyed since; the late frame lays out afresh anyway.
  const bool idle = input.Touches().empty() && engine_.drawing && !engine_.Paused();
  if (!idle || engine_.GetWorld().Version() != laidOutVersion_) Layout();
  router_.dragThreshold = std::max(10.f, input.dpi * kDragThresholdInches);
  router_.Route(input.Touches(), [this](glm::vec2 p) { return HitTest(p); }, this);
}

// Frames are stored in drawing order, so they are handed over reversed: the canvas drawn last gets
// the touch first.
std::optional<UiHit> UiSystem::HitTest(glm::vec2 window) const {
  std::vector<const CanvasFrame*> topFirst;
  for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) topFirst.push_back(&*it);
  return engine::HitTest(topFirst, window, WindowSize(), viewProjection);
}

// The innermost canvas holding the object: a canvas nested inside another places its own.
const CanvasFrame* UiSystem::FrameOf(const SceneObject& object) const {
  const CanvasFrame* best = nullptr;
  for (const CanvasFrame& f : frames_)
    if (Within(&object, *f.root) && (!best || Within(f.root, *best->root))) best = &f;
  return best;
}

// Goes from window to canvas plane, then through the inverse of the object's matrix. None when no
// frame holds the object or the ray misses the plane.
std::optional<glm::vec2> UiSystem::WindowToLocal(const SceneObject& object, glm::vec2 window) const {
  const CanvasFrame* f = FrameOf(object);
  if (!f) return std::nullopt;
  const auto p = WindowToCanvas(*f, window, WindowSize(), viewProjection);
  if (!p) return std::nullopt;
  const glm::mat4 toCanvas = f->rootInverse * object.GetTransform().LocalToWorld();
  return glm::vec2(glm::inverse(toCanvas) * glm::vec4(*p, 0, 1));
}

// The way back from WindowToLocal; the canvas depth of the point is dropped before it is converted
// to the window.
std::optional<glm::vec2> UiSystem::LocalToWindow(const SceneObject& object, glm::vec2 local) const {
  const CanvasFrame* f = FrameOf(object);
  if (!f) return std::nullopt;
  const glm::vec4 c = f->rootInverse * object.GetTransform().LocalToWorld() * glm::vec4(local, 0, 1);
  return CanvasToWindow(*f, glm::vec2(c), WindowSize(), viewProjection);
}

// Typing goes to the focused field and is dropped when there is none; Backspace and Submit behave
// alike.
void UiSystem::TypeText(std::string_view utf8) {
  if (TextField* f = TextField::FocusedField()) f->Type(utf8);
}
void UiSystem::Backspace() {
  if (TextField* f = TextField::FocusedField()) f->Backspace();
}
void UiSystem::Submit() {
  if (TextField* f = TextField::FocusedField()) f->Submit();
}

SceneObject& CreateUiObject(std::string name, SceneObject* parent, glm::vec2 size) {
  SceneObject& o = CreateObject(std::move(name), parent);
  o.AddComponent<RectTransform>().sizeDelta = size;
  return o;
}

}  // namespace engine
