#include "salon/ui/effect_system.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"

namespace {

constexpr float kSpreadMinSeconds = 0.1f, kSpreadMaxSeconds = 0.2f;
constexpr float kHoldMinSeconds = 0.1f, kHoldMaxSeconds = 0.4f;
constexpr float kFlySeconds = 0.75f;
constexpr float kReviewGrowSeconds = 1.f, kReviewRiseSeconds = 1.25f;
constexpr float kEmojiGapSeconds = 0.1f;
constexpr int kEmojiChoices = 3;
constexpr float kEmojiMinSeconds = 1.f, kEmojiMaxSeconds = 1.75f;
constexpr float kEmojiFadeDelay = 0.5f;

using engine::Ref;
using engine::SceneObject;

// The rect the layout hands to `o`: its canvas's, or that of its nearest ancestor with a rect.
engine::UiRect HandedRect(const SceneObject& o) {
  for (const SceneObject* p = o.Parent(); p; p = p->Parent()) {
    if (auto* canvas = p->GetComponent<engine::Canvas>()) return canvas->Rect();
    if (auto* rt = p->GetComponent<engine::RectTransform>()) return rt->Rect();
  }
  return {};
}

// Puts the pivot of a UI object at the world point `world`. An object with a RectTransform takes
// the anchored position that the layout turns into that same point, so the next layout keeps it.
void PlaceUi(SceneObject& o, const glm::vec3& world) {
  const glm::vec3 local = o.Parent() ? o.Parent()->GetTransform().InverseTransformPoint(world) : world;
  if (auto* rt = o.GetComponent<engine::RectTransform>()) {
    engine::RectAnchoring base = *rt;
    base.anchoredPosition = {0, 0};
    rt->anchoredPosition = glm::vec2(local) - engine::PlaceRect(base, HandedRect(o)).pivotPosition;
  }
  o.GetTransform().SetLocalPosition(local);
}

glm::vec3 WorldPoint(const SceneObject& o) { return o.GetTransform().Position(); }

// A real-time move of a UI object's pivot to `end`; does nothing once the object is gone.
engine::TweenHandle MoveUi(engine::Object& owner, Ref<SceneObject> object, glm::vec3 end, float seconds) {
  return engine::To(
             owner, [object] { return object ? WorldPoint(*object) : glm::vec3(0); },
             [object](glm::vec3 p) {
               if (SceneObject* o = object.TryGet()) PlaceUi(*o, p);
             },
             end, seconds)
      .SetRealTime();
}

void Deactivate(const Ref<SceneObject>& object) {
  if (SceneObject* o = object.TryGet()) o->SetActive(false);
}

void FillPool(std::vector<Ref<SceneObject>>& pool, const EffectSystem::Spawner& spawn, SceneObject& parent,
              int count) {
  if (!spawn) return;
  for (int i = 0; i < count; ++i) {
    SceneObject& o = spawn(parent);
    o.SetActive(false);
    pool.emplace_back(o);
  }
}

}  // namespace

engine::Routine EffectSystem::OnFirstFrame() {
  if (SceneObject* s = startPos.TryGet()) vStartPos = glm::vec2(WorldPoint(*s));
  if (SceneObject* s = starStartPos.TryGet()) vStarStartPos = glm::vec2(WorldPoint(*s));
  alpha0.a = 0;
  if (SceneObject* parent = goldContent.TryGet()) {
    FillPool(goldTrs, goldObj, *parent, kCoinCount);
    FillPool(starTrs, starObj, *parent, kStarCount);
  }
  return {};
}

void EffectSystem::ClaimGoldAnim() { Spray(goldTrs, startPos, vStartPos, targetPos); }

void EffectSystem::IncreaseStarAnim() { Spray(starTrs, starStartPos, vStarStartPos, starTargetPos); }

// Each sprite bursts out around the start, holds a moment and flies to the counter. Earlier
// flights of the same sprites go on: the pool is shared, not reset.
void EffectSystem::Spray(const std::vector<Ref<SceneObject>>& pool, Ref<SceneObject> from, glm::vec2 spreadCentre,
                         Ref<SceneObject> to) {
  if (!from || !to) return;
  const glm::vec3 start = WorldPoint(*from), end = WorldPoint(*to);
  auto& random = engine::Random::Shared();
  for (const Ref<SceneObject>& sprite : pool) {
    SceneObject* o = sprite.TryGet();
    if (!o) continue;
    PlaceUi(*o, start);
    o->SetActive(true);
    const glm::vec3 burst{random.Range(spreadCentre.x - deviation, spreadCentre.x + deviation),
                          random.Range(spreadCentre.y - deviation / 2, spreadCentre.y + deviation / 2), 0};
    const float burstSeconds = random.Range(kSpreadMinSeconds, kSpreadMaxSeconds);
    const float holdSeconds = random.Range(kHoldMinSeconds, kHoldMaxSeconds);
    engine::Sequence(*this)
        .Append(MoveUi(*this, sprite, burst, burstSeconds))
        .AppendInterval(holdSeconds)
        .Append(MoveUi(*this, sprite, end, kFlySeconds))
        .AppendCallback([sprite] { Deactivate(sprite); })
        .SetRealTime();
  }
}

void EffectSystem::ShowReviewText(int grade) {
  if (grade < 0 || grade >= static_cast<int>(textImgs.size())) return;
  const Ref<SceneObject> text = textImgs[grade];
  if (!text || !reviewTextStartPos || !reviewTextEndPos) return;
  reviewTweens_.resize(textImgs.size());
  ReviewTweens& running = reviewTweens_[grade];
  running.scale.Kill();
  running.move.Kill();
  text->GetTransform().SetLocalScale(glm::vec3(0));
  PlaceUi(*text, WorldPoint(*reviewTextStartPos));
  text->SetActive(true);
  running.scale = engine::Scale(*text, 1.f, kReviewGrowSeconds).SetRealTime().SetOwner(*this);
  running.move = MoveUi(*this, text, WorldPoint(*reviewTextEndPos), kReviewRiseSeconds).OnComplete([text] {
    Deactivate(text);
  });
}

void EffectSystem::ShowReviewEmoji(bool good) {
  for (std::size_t k = 0; k < emojiImg.size(); ++k) {
    const Ref<engine::UiImage> image = emojiImg[k];
    engine::DelayedCall(*this, static_cast<float>(k) * kEmojiGapSeconds, [this, image, good] {
      LaunchEmoji(image, good);
    }).SetRealTime();
  }
}

// One emoji rises from the start point to the end point, both shifted by the same random offset,
// and fades out over the last part of its rise.
void EffectSystem::LaunchEmoji(Ref<engine::UiImage> image, bool good) {
  if (!image || !emojiRvStartPos || !emojiRvEndPos) return;
  const std::vector<engine::Sprite>& sprites = good ? goodEmojiSprs : badEmojiSprs;
  auto& random = engine::Random::Shared();
  const int choices = std::min(kEmojiChoices, static_cast<int>(sprites.size()));
  if (choices > 0) image->sprite = sprites[random.Range(0, choices)];
  const glm::vec2 offset{random.Range(-2 * deviation, 2 * deviation), random.Range(-0.75f * deviation, 0.75f * deviation)};
  const auto shifted = [offset](const SceneObject& o) {
    const glm::vec3 p = WorldPoint(o);
    return glm::vec3(p.x + offset.x, p.y + offset.y, 0);
  };
  const Ref<SceneObject> object = image->Owner();
  PlaceUi(*object, shifted(*emojiRvStartPos));
  object->SetActive(true);
  image->color = glm::vec4(1);
  const float seconds = random.Range(kEmojiMinSeconds, kEmojiMaxSeconds);
  MoveUi(*this, object, shifted(*emojiRvEndPos), seconds);
  engine::Colour(
      *this, [image] { return image ? image->color : glm::vec4(0); },
      [image](glm::vec4 c) {
        if (engine::UiImage* i = image.TryGet()) i->color = c;
      },
      alpha0, seconds - kEmojiFadeDelay)
      .SetDelay(kEmojiFadeDelay)
      .SetRealTime()
      .OnComplete([object] { Deactivate(object); });
}
