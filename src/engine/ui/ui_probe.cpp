#include "engine/ui/ui_probe.h"

#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/fade_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr std::uint32_t kTouchBits = kPointerDown | kPointerClick | kPointerBeginDrag | kPointerDrag;
constexpr float kRestPixels = 0.5f;

bool Within(const SceneObject* o, const SceneObject& ancestor) {
  for (; o; o = o->Parent())
    if (o == &ancestor) return true;
  return false;
}

std::string PathBelow(const SceneObject& o, const SceneObject& root) {
  return &o == &root || !o.Parent() ? o.Name() : o.Parent() == &root ? o.Name() : PathBelow(*o.Parent(), root) + "/" + o.Name();
}

bool Matches(const SceneObject& o, std::string_view name) {
  if (o.Name() == name) return true;
  const std::string path = o.DebugPath();
  return path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
         path[path.size() - name.size() - 1] == '/';
}

std::string Kind(const SceneObject& o) {
  if (o.GetComponent<Button>()) return "button";
  if (o.GetComponent<Toggle>()) return "toggle";
  if (o.GetComponent<Slider>()) return "slider";
  if (o.GetComponent<TextField>()) return "field";
  if (o.GetComponent<ScrollView>()) return "scroll";
  return "touch";
}

}  // namespace

bool UiProbe::IsTouchable(const SceneObject& o) { return FindPointerTarget(const_cast<SceneObject*>(&o), kTouchBits, &o) == &o; }

std::optional<glm::vec2> UiProbe::Centre(const SceneObject& o) const {
  const auto* rt = o.GetComponent<RectTransform>();
  if (!rt) return std::nullopt;
  return ui_.LocalToWindow(o, rt->Rect().Centre());
}

bool UiProbe::OnScreen(const SceneObject& o) const {
  if (!o.ActiveInHierarchy() || o.IsDestroying() || EffectiveAlpha(o) <= 0.01f) return false;
  const auto placed = ui_.Placed(o);
  const auto centre = Centre(o);
  if (!centre || !UiRect{{0, 0}, ui_.WindowSize()}.Contains(*centre)) return false;
  if (!IsTouchable(o) && (!placed || placed->alpha <= 0.01f)) return false;
  const auto hit = ui_.HitTest(*centre);
  if (IsTouchable(o)) return hit && FindPointerTarget(hit->object, kTouchBits) == &o;
  return !hit || Within(hit->object, o) || Within(&o, *hit->object);
}

bool UiProbe::AtRest(const SceneObject& o) const {
  if (!OnScreen(o)) return false;
  const auto now = ui_.Placed(o), before = ui_.Placed(o, true);
  if (!now) return IsTouchable(o);  // a touchable without a graphic of its own: its place is all we know
  if (!before) return false;
  const float moved = std::max(glm::length(now->window.min - before->window.min), glm::length(now->window.max - before->window.max));
  return moved <= kRestPixels && std::abs(now->alpha - before->alpha) < 1e-3f;
}

std::string UiProbe::TextOf(const SceneObject& o) const {
  std::vector<Text*> texts;
  o.GetComponentsInChildren(texts);
  std::string out;
  for (Text* t : texts) {
    if (!t->IsActiveAndEnabled()) continue;
    const std::string plain = t->Parsed().Plain();
    if (plain.empty()) continue;
    if (!out.empty()) out += ' ';
    out += plain;
  }
  return out;
}

SceneObject* UiProbe::Find(std::string_view name) const {
  SceneObject *onScreen = nullptr, *any = nullptr;
  SceneObject* best = nullptr;
  std::function<void(SceneObject&)> visit = [&](SceneObject& o) {
    if (best || o.IsDestroying()) return;
    if (Matches(o, name)) {
      const bool shown = OnScreen(o);
      if (shown && IsTouchable(o)) best = &o;
      else if (shown && !onScreen) onScreen = &o;
      else if (!any) any = &o;
    }
    for (SceneObject* child : o.Children()) visit(*child);
  };
  for (const CanvasFrame& f : ui_.Frames()) visit(*f.root);
  return best ? best : onScreen ? onScreen : any;
}

std::vector<UiProbeEntry> UiProbe::Screen() const {
  std::vector<UiProbeEntry> out;
  std::function<void(SceneObject&, const SceneObject&)> visit = [&](SceneObject& o, const SceneObject& root) {
    if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
    const bool touchable = IsTouchable(o);
    const Text* text = o.GetComponent<Text>();
    if ((touchable || (text && text->IsActiveAndEnabled())) && OnScreen(o)) {
      out.push_back({touchable ? Kind(o) : "text", PathBelow(o, root), touchable ? TextOf(o) : text->Parsed().Plain(),
                     *Centre(o)});
    }
    for (SceneObject* child : o.Children()) visit(*child, root);
  };
  for (const CanvasFrame& f : ui_.Frames()) visit(*f.root, *f.root);
  return out;
}

std::string UiProbe::Format(const std::vector<UiProbeEntry>& entries) {
  std::string out;
  for (const UiProbeEntry& e : entries)
    out += fmt::format("{} {} {},{} \"{}\"\n", e.kind, e.path, std::lround(e.centre.x), std::lround(e.centre.y), e.text);
  return out;
}

}  // namespace engine
