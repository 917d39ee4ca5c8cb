/*
 * Answers what can be seen and touched, reading the UiSystem's last layout and the live scene
 * objects. Shown and Reachable are the two basic tests; OnScreen needs both, while AtRest combines
 * Shown with the placements recorded for two steps. Find and Screen walk the trees under the
 * canvas roots and put the same tests to each candidate. Nothing here runs a layout, so the
 * answers are only as fresh as the last one.
 */
#include "engine/ui/ui_probe.h"

#include <algorithm>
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

// An object counts as touchable when it handles at least one of these events.
constexpr std::uint32_t kTouchBits = kPointerDown | kPointerClick | kPointerBeginDrag | kPointerDrag;
constexpr float kHiddenAlpha = 0.01f;
constexpr float kRestPixels = 0.5f;

// An object counts as within itself.
bool Within(const SceneObject* o, const SceneObject& ancestor) {
  for (; o; o = o->Parent())
    if (o == &ancestor) return true;
  return false;
}

// A graphic's place in drawing order: its canvas among the frames, then its item in that canvas.
struct Place {
  std::size_t frame = 0, item = 0;
  bool operator<(const Place& b) const { return frame != b.frame ? frame < b.frame : item < b.item; }
};

// The object is kept beside the place because placements are looked up by object, while cover is
// judged by place.
struct Drawing {
  Place place;
  const SceneObject* object;
};

// What draws `o`, in drawing order: its own graphics, or the ones it holds when it has none.
std::vector<Drawing> DrawnFor(const UiSystem& ui, const SceneObject& o) {
  // Held graphics are gathered only until the first own graphic turns up; from then on they no
  // longer matter, as the own list wins.
  std::vector<Drawing> own, held;
  const auto& frames = ui.Frames();
  for (std::size_t f = 0; f < frames.size(); ++f)
    for (std::size_t i = 0; i < frames[f].items.size(); ++i) {
      const SceneObject* object = frames[f].items[i].object;
      if (object == &o) own.push_back({{f, i}, object});
      else if (own.empty() && Within(object, o)) held.push_back({{f, i}, object});
    }
  return own.empty() ? held : own;
}

std::optional<Place> PlaceOf(const UiSystem& ui, const Graphic* graphic) {
  const auto& frames = ui.Frames();
  for (std::size_t f = 0; f < frames.size(); ++f)
    for (std::size_t i = 0; i < frames[f].items.size(); ++i)
      if (frames[f].items[i].graphic == graphic) return Place{f, i};
  return std::nullopt;
}

// Climbs to the root and joins the names on the way back, leaving the root's own name out. For the
// root itself the name is returned alone.
std::string PathBelow(const SceneObject& o, const SceneObject& root) {
  if (&o == &root || !o.Parent() || o.Parent() == &root) return o.Name();
  return PathBelow(*o.Parent(), root) + "/" + o.Name();
}

bool Matches(const SceneObject& o, std::string_view name) {
  if (o.Name() == name) return true;
  const std::string path = o.DebugPath();
  // The size check keeps the index below from going under zero. The slash test makes the match
  // start at a whole name: "Gold/okBtn" does not match a path ending in "ClaimGold/okBtn".
  return path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
         path[path.size() - name.size() - 1] == '/';
}

// The first match wins, so an object with both a Button and a Toggle is reported as a button.
std::string Kind(const SceneObject& o) {
  if (o.GetComponent<Button>()) return "button";
  if (o.GetComponent<Toggle>()) return "toggle";
  if (o.GetComponent<Slider>()) return "slider";
  if (o.GetComponent<TextField>()) return "field";
  if (o.GetComponent<ScrollView>()) return "scroll";
  return "touch";
}

}  // namespace

// The search for a handler starts at the object and must end at it; an object whose touches are
// handled by an ancestor is not touchable itself.
bool UiProbe::IsTouchable(const SceneObject& o) { return FindPointerTarget(const_cast<SceneObject*>(&o), kTouchBits, &o) == &o; }

std::optional<glm::vec2> UiProbe::Centre(const SceneObject& o) const {
  const auto* rt = o.GetComponent<RectTransform>();
  if (!rt) return std::nullopt;
  return ui_.LocalToWindow(o, rt->Rect().Centre());
}

// The cheap checks on the object come first, then the centre, and the search through the frames'
// items runs only for objects that are not touchable.
bool UiProbe::Shown(const SceneObject& o) const {
  if (!o.ActiveInHierarchy() || o.IsDestroying() || EffectiveAlpha(o) <= kHiddenAlpha) return false;
  const auto centre = Centre(o);
  if (!centre || !UiRect{{0, 0}, ui_.WindowSize()}.Contains(*centre)) return false;
  if (IsTouchable(o)) return true;
  for (const Drawing& d : DrawnFor(ui_, o))
    if (const auto placed = ui_.Placed(*d.object); placed && placed->alpha > kHiddenAlpha) return true;
  return false;
}

bool UiProbe::Reachable(const SceneObject& o) const {
  const auto centre = Centre(o);
  if (!centre) return false;
  const auto hit = ui_.HitTest(*centre);
  // The touch may land on a child, such as a button's label, so the hit is traced to its handler
  // before comparing.
  if (IsTouchable(o)) return hit && FindPointerTarget(hit->object, kTouchBits) == &o;
  // No hit means nothing takes the touch, and a hit on the object or something it holds is not
  // cover.
  if (!hit || Within(hit->object, o)) return true;
  const auto drawn = DrawnFor(ui_, o);
  const auto theirs = PlaceOf(ui_, hit->graphic);
  // Only the first thing drawn for the object is compared. If the hit graphic is at item 3 and the
  // object's graphics start at item 5 of the same canvas, the hit lies beneath and the object is
  // reachable.
  return !drawn.empty() && theirs && *theirs < drawn.front().place;
}

bool UiProbe::OnScreen(const SceneObject& o) const { return Shown(o) && Reachable(o); }

bool UiProbe::AtRest(const SceneObject& o) const {
  if (!Shown(o)) return false;
  for (const Drawing& d : DrawnFor(ui_, o)) {
    const auto now = ui_.Placed(*d.object), before = ui_.Placed(*d.object, true);
    if (!now) continue;  // no RectTransform: nothing to compare
    // Something drawn now but not in the step before has just appeared, so it is not at rest.
    if (!before) return false;
    // The larger shift of the two corners counts, so resizing is noticed as well as moving. A
    // corner shifted by (0.3, 0.3) moved about 0.42 pixels and passes; (0.4, 0.4) is about 0.57
    // and does not.
    const float moved = std::max(glm::length(now->window.min - before->window.min), glm::length(now->window.max - before->window.max));
    if (moved > kRestPixels || std::abs(now->alpha - before->alpha) >= 1e-3f) return false;
  }
  return true;
}

std::string UiProbe::TextOf(const SceneObject& o) const {
  std::vector<Text*> texts;
  o.GetComponentsInChildren(texts);
  std::string out;
  // The slider or toggle state is set before the loop so that it leads the texts. An object with
  // both reports the toggle, which overwrites the slider's value.
  if (const auto* slider = o.GetComponent<Slider>()) out = fmt::format("{:g}", slider->Value());
  if (const auto* toggle = o.GetComponent<Toggle>()) out = toggle->IsOn() ? "on" : "off";
  for (Text* t : texts) {
    if (!t->IsActiveAndEnabled()) continue;
    const std::string plain = t->Parsed().Plain();
    if (plain.empty()) continue;
    if (!out.empty()) out += ' ';
    out += plain;
  }
  return out;
}

// Walks each canvas's tree, parents before children, and stops looking once a touchable match on
// screen is found. Inactive objects are visited too, so the last resort may be one that is
// switched off.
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
    // An inactive object hides its whole subtree, so the walk does not go below it, unlike in
    // Find.
    if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
    const bool touchable = IsTouchable(o);
    const Text* text = o.GetComponent<Text>();
    if ((touchable || (text && text->IsActiveAndEnabled())) && OnScreen(o)) {
      // Centre() has a value here, because OnScreen() fails without one.
      out.push_back({touchable ? Kind(o) : "text", PathBelow(o, root), touchable ? TextOf(o) : text->Parsed().Plain(),
                     *Centre(o)});
    }
    for (SceneObject* child : o.Children()) visit(*child, root);
  };
  for (const CanvasFrame& f : ui_.Frames()) visit(*f.root, *f.root);
  return out;
}

// Coordinates are rounded to whole pixels, so 540.4 prints as 540. No entries give an empty
// string.
std::string UiProbe::Format(const std::vector<UiProbeEntry>& entries) {
  std::string out;
  for (const UiProbeEntry& e : entries)
    out += fmt::format("{} {} {},{} \"{}\"\n", e.kind, e.path, std::lround(e.centre.x), std::lround(e.centre.y), e.text);
  return out;
}

}  // namespace engine
