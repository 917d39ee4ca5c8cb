#include "scenes/props/name_tag.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "character/character.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/fade_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_system.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

constexpr glm::vec2 kTagSize{520, 190};  // canvas units
constexpr float kTitleHeight = 70, kNameHeight = 90;
// Screen height of the whole tag, as shares of the window's height.
constexpr float kSmallest = 0.05f, kLargest = 0.085f;
constexpr float kUnreadable = 0.02f;  // smaller than this at its own size: too far, it fades
constexpr float kGap = 0.08f;         // between stacked tags, of a tag's height
constexpr float kTopBar = 0.13f;      // of the screen's height: the coins, stars and settings row
constexpr float kTextPad = 24;        // canvas units either side of the longer line
constexpr float kEase = 10, kFadeRate = 6;

// Every tag alive, in making order; a tag takes part in a layout while it is active.
std::vector<NameTagView*>& Tags() {
  static std::vector<NameTagView*> tags;
  return tags;
}

struct Rect {
  float left, bottom, right, top;
  bool Overlaps(const Rect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

float TextWidth(const engine::Ref<engine::Text>& ref) {
  engine::Text* t = ref.TryGet();
  return t && !t->GetText().empty() ? t->PreferredSize().x : 0;
}

}  // namespace

engine::SceneObject& AddNameTag(engine::SceneObject& on, Character& character, NameTagPlacement placement,
                                const char* name) {
  auto& tag = engine::CreateObject("NameTag", &on);
  tag.GetTransform().SetLocalPosition({0, placement.height, 0});
  tag.GetTransform().SetLocalScale(glm::vec3(placement.scale));
  tag.AddComponent<engine::RectTransform>().sizeDelta = kTagSize;
  tag.AddComponent<engine::Canvas>(engine::CanvasMode::World);
  auto& fade = tag.AddComponent<engine::FadeGroup>();
  fade.blocksTouches = false;
  kit::LabelStyle title;
  title.size = kit::size::kBodyText;
  title.colour = kit::colour::kGold;
  engine::SceneObject& titleBox = kit::Box("title", tag, {kTagSize.x, kTitleHeight}, {0.5f, 1}, {0, -10});
  character.titleTxt = kit::AddLabel(titleBox, "text", "", title);
  kit::LabelStyle label;
  label.size = kit::size::kButtonText;
  engine::SceneObject& nameBox = kit::Box("name", tag, {kTagSize.x, kNameHeight}, {0.5f, 0}, {0, 10});
  character.nameTxt = kit::AddLabel(nameBox, "text", name, label);
  auto& view = tag.AddComponent<NameTagView>();
  view.placement = placement;
  view.title = character.titleTxt;
  view.name = character.nameTxt;
  view.fade = fade;
  return tag;
}

NameTagView::NameTagView() { Tags().push_back(this); }
NameTagView::~NameTagView() { std::erase(Tags(), this); }

// The first tag to reach its late frame lays out all of them for the frame.
void NameTagView::OnLateFrame() {
  static std::uint64_t laidOut = ~0ull;
  const std::uint64_t frame = engine::Time().FrameCount();
  if (frame == laidOut) return;
  laidOut = frame;
  if (const engine::UiSystem* ui = engine::UiSystem::TryGet())
    LayOut(ui->viewProjection, ui->WindowSize(), engine::Time().RealDelta());
}

void NameTagView::LayOut(const glm::mat4& viewProjection, glm::vec2 window, float seconds) {
  if (window.x <= 0 || window.y <= 0) return;
  struct Entry {
    NameTagView* tag;
    float depth;
    glm::vec2 centre;  // pixels, y up
    float height;      // pixels, at the tag's own scale
  };
  std::vector<Entry> entries;
  for (NameTagView* tag : Tags()) {
    engine::SceneObject& o = tag->Owner();
    const engine::SceneObject* carrier = o.Parent();
    if (!o.ActiveInHierarchy() || !tag->Enabled() || !carrier) continue;
    const glm::vec3 rest = carrier->GetTransform().Position() + glm::vec3(0, tag->placement.height, 0);
    const glm::vec3 up = o.GetTransform().Up() * (kTagSize.y * tag->placement.scale);
    const glm::vec4 a = viewProjection * glm::vec4(rest, 1), b = viewProjection * glm::vec4(rest + up, 1);
    tag->targetLift = 0;
    tag->targetScale = 1;
    tag->shown = false;
    if (a.w <= 0.05f || b.w <= 0.05f) continue;
    const glm::vec2 pa = (glm::vec2(a) / a.w * 0.5f + 0.5f) * window, pb = (glm::vec2(b) / b.w * 0.5f + 0.5f) * window;
    const float height = glm::length(pb - pa);
    if (height < kUnreadable * window.y) continue;
    entries.push_back({tag, a.w, pa, height});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) { return x.depth < y.depth; });

  std::vector<Rect> placed;
  for (const Entry& e : entries) {
    NameTagView& tag = *e.tag;
    const float size = std::clamp(e.height, kSmallest * window.y, kLargest * window.y);
    tag.targetScale = size / e.height;
    // Only the lines' own width counts: the canvas is wider than most names.
    const float textWidth = std::min(kTagSize.x, std::max(TextWidth(tag.title), TextWidth(tag.name)) + 2 * kTextPad);
    const float halfWidth = 0.5f * textWidth / kTagSize.y * size;
    Rect r{e.centre.x - halfWidth, e.centre.y - size / 2, e.centre.x + halfWidth, e.centre.y + size / 2};
    float lift = 0;
    for (bool moved = true; moved && lift <= kMaxLift * size;) {
      moved = false;
      for (const Rect& p : placed)
        if (Rect{r.left, r.bottom + lift, r.right, r.top + lift}.Overlaps(p)) {
          lift = p.top - r.bottom + kGap * size;
          moved = true;
        }
    }
    if (lift > kMaxLift * size) continue;
    if (r.top + lift > (1 - kTopBar) * window.y) continue;  // under the top row's buttons: it fades
    tag.shown = true;
    placed.push_back({r.left, r.bottom + lift, r.right, r.top + lift});
    // Pixels over the tag's shown height are its own heights; in world units at its scale.
    tag.targetLift = lift / size * kTagSize.y * tag.placement.scale * tag.targetScale;
  }

  for (NameTagView* tag : Tags()) {
    engine::SceneObject& o = tag->Owner();
    if (!o.ActiveInHierarchy() || !tag->Enabled()) continue;
    const float ease = seconds > 0 ? 1 - std::exp(-kEase * seconds) : 1;
    const float fadeStep = seconds > 0 ? kFadeRate * seconds : 1;
    tag->lift_ += (tag->targetLift - tag->lift_) * ease;
    if (tag->shown) tag->scale_ += (tag->targetScale - tag->scale_) * ease;  // a fading tag keeps its size
    tag->alpha_ = std::clamp(tag->alpha_ + (tag->shown ? fadeStep : -fadeStep), 0.f, 1.f);
    o.GetTransform().SetLocalPosition({0, tag->placement.height + tag->lift_, 0});
    o.GetTransform().SetLocalScale(glm::vec3(tag->placement.scale * tag->scale_));
    if (engine::FadeGroup* f = tag->fade.TryGet()) f->alpha = tag->alpha_;
  }
}

}  // namespace scenes
