/*
 * Draws a body request and animates between its two views, one large and one small. Enabling the
 * panel draws, fills the images and arms a first delay; that delay, taps on the large view and
 * presses all lead through ToBadge, while TapSmall runs the way back. Both directions share _tween
 * and _delayedCall and kill whatever those hold before starting, so that two sequences don't scale
 * the same view at once.
 */
#include "body/request/modify_request.h"

#include <glm/geometric.hpp>

#include "character/audio_manager.h"
#include "character/user_data_service.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace {

// Searches by sprite name, entry by entry in stored order, so a picture listed under two keys
// yields the earlier one. K needs a Small member for the fallback.
template <class K>
K SizeHolding(const DictionaryLite<K, std::vector<engine::Sprite>>& lists, const std::string& picture) {
  for (const auto& entry : lists.dicts) {
    if (!entry) continue;
    for (const engine::Sprite& s : entry->Value)
      if (s.name == picture) return entry->Key;
  }
  return K::Small;
}

engine::SceneObject* ObjectOf(const engine::Ref<engine::Button>& button) {
  engine::Button* b = button.TryGet();
  return b ? &b->Owner() : nullptr;
}

void SetScale(engine::SceneObject* o, float scale) {
  if (o) o->GetTransform().SetLocalScale(glm::vec3(scale));
}

void Click() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(AudioClipType::ButtonClick, false, false);
}

// A uniform scale of 0.99999 gives 3 * 1e-10 and already fails the test, so a shrink counts as
// begun almost from its first step.
constexpr float kFullScaleSlack = 1e-10f;  // squared distance from (1, 1, 1)

}  // namespace

void ModifyRequest::RequestModifyPath() {
  const bool firstRound = UserDataService::GetPlayCount() == 0;
  engine::Random& random = engine::Random::Shared();
  // Range leaves out its upper bound, as its use with the list size below shows, so the cast sees
  // 0, 1 or 2.
  const HeadRequestType head = firstRound ? HeadRequestType::Big : static_cast<HeadRequestType>(random.Range(0, 3));
  _currentRequest.HeadRequestType = head;
  const std::vector<engine::Sprite> list = _headRequestSprites.GetValueByKey(head);
  if (list.empty()) return;
  const int count = static_cast<int>(list.size());
  // The cap keeps a short list in range: with two pictures, min(2, 1) takes the last one. The
  // empty test above rules out an index of -1.
  const int index = firstRound ? std::min(kFirstRoundPicture, count - 1) : random.Range(0, count);
  const engine::Sprite& picture = list[index];
  _currentPicture = picture.name;
  for (const auto& image : _bodyRequestImages)
    if (engine::UiImage* i = image.TryGet()) i->sprite = picture;
  // These two sizes are looked up from the picture rather than drawn, so that all three sizes fit
  // what is shown.
  _currentRequest.UpperBodyRequestType = SizeHolding(_upperBodyRequestSprites, picture.name);
  _currentRequest.LowerBodyRequestType = SizeHolding(_lowerBodyRequestSprites, picture.name);
}

engine::Routine ModifyRequest::OnFirstFrame() {
  SetScale(ObjectOf(_smallImage), 0);
  if (engine::Button* big = _bigImage.TryGet()) big->onClick.Add(this, [this] { TapBig(); });
  if (engine::Button* small = _smallImage.TryGet()) small->onClick.Add(this, [this] { TapSmall(); });
  return {};
}

void ModifyRequest::OnEnabled() {
  RequestModifyPath();
  // The handle isn't stored, so StopAnimations doesn't end this call. The scale test makes it do
  // nothing once a tap has already started the shrink.
  engine::DelayedCall(*this, kFirstLookSeconds, [this] {
    if (BigAtFullScale()) ToBadge();
  }).SetRealTime();
}

void ModifyRequest::OnDisabled() {
  // Killing comes first, or a running tween could overwrite the scales set next. The first look
  // after the next enabling relies on the full scale restored here.
  StopAnimations();
  SetScale(ObjectOf(_bigImage), 1);
  SetScale(ObjectOf(_smallImage), 0);
  BackdropOn(true);
}

void ModifyRequest::OnPointerDown(const engine::PointerEvent&) {
  if (BigAtFullScale()) ToBadge();
}

void ModifyRequest::TapBig() {
  Click();
  ToBadge();
}

// Kills what runs, switches the backdrop off, shrinks the big view, then grows the badge.
void ModifyRequest::ToBadge() {
  StopAnimations();
  BackdropOn(false);
  engine::SceneObject* big = ObjectOf(_bigImage);
  if (!big) return;
  const engine::TweenHandle shrink = engine::Scale(*big, 0.f, kAnimSeconds).SetRealTime().SetOwner(*this);
  // _tween holds the shrink now and the grow later, so StopAnimations reaches whichever half is
  // running.
  _tween = shrink;
  shrink.OnComplete([this] {
    if (engine::SceneObject* small = ObjectOf(_smallImage))
      _tween = engine::Scale(*small, 1.f, kAnimSeconds).SetRealTime().SetOwner(*this);
  });
}

void ModifyRequest::TapSmall() {
  Click();
  StopAnimations();
  engine::SceneObject* small = ObjectOf(_smallImage);
  if (!small) return;
  const engine::TweenHandle shrink = engine::Scale(*small, 0.f, kAnimSeconds).SetRealTime().SetOwner(*this);
  _tween = shrink;
  shrink.OnComplete([this] {
    engine::SceneObject* big = ObjectOf(_bigImage);
    if (!big) return;
    const engine::TweenHandle grow = engine::Scale(*big, 1.f, kAnimSeconds).SetRealTime().SetOwner(*this);
    _tween = grow;
    grow.OnComplete([this] {
      BackdropOn(true);
      // Armed only when the big view is fully grown: from the tap on the badge to the next shrink
      // it takes 0.25 + 0.25 + 3 = 3.5 s.
      _delayedCall = engine::DelayedCall(*this, kReturnSeconds, [this] { ToBadge(); }).SetRealTime();
    });
  });
}

void ModifyRequest::StopAnimations() {
  _tween.Kill();
  _delayedCall.Kill();
}

void ModifyRequest::BackdropOn(bool on) {
  if (engine::SceneObject* backdrop = _panel.TryGet()) backdrop->SetActive(on);
}

bool ModifyRequest::BigAtFullScale() const {
  const engine::SceneObject* big = ObjectOf(_bigImage);
  if (!big) return false;
  const glm::vec3 d = big->GetTransform().LocalScale() - glm::vec3(1);
  return glm::dot(d, d) <= kFullScaleSlack;
}

ModifyRequest::View ModifyRequest::CurrentView() const {
  // Tested before the scales, because a tween that has just started may still find the big view at
  // full scale.
  if (_tween.IsActive()) return View::Moving;
  if (BigAtFullScale()) return View::Big;
  const engine::SceneObject* small = ObjectOf(_smallImage);
  return small && small->GetTransform().LocalScale().x > 0.999f ? View::Badge : View::Moving;
}
