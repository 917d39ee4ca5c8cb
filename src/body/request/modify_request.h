#pragma once
// ModifyRequest: the round's body request, a size for the head, the upper body and the lower body,
// drawn each time its panel is enabled and shown as a picture: big first, then as a corner badge.
// Everyone who compares a body with the request reads CurrentRequest at the moment of use.
//
// Drawing: the head size is Big in the very first round (no round played yet), else uniform; the
// picture is the third of that size's list in the very first round, else a uniform pick; every
// image of _bodyRequestImages shows it. The upper-body size is the first key of
// _upperBodyRequestSprites whose list holds the picture (by name), Small when none does; the
// lower-body size likewise. An empty head list leaves the pictures and the sizes as they were,
// but for the head size.
//
// Showing (every scale animation kAnimSeconds, real time): 2 s after the panel is enabled the big
// view, if still at full scale, goes to the badge. A tap on the big view, or a press anywhere on
// the panel (the backdrop) while the big view is at full scale, goes to the badge at once. A tap
// on the badge brings the big view back for kReturnSeconds, then the badge again. Disabling puts
// the big view back at full scale with its backdrop, the badge at 0. Main thread only.

#include <string>
#include <vector>

#include "body/modify/modify_path_types.h"
#include "engine/animation/tweens.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/image.h"
#include "foundation/containers/dictionary_lite.h"

struct ModifyRequestInfo {
  ::HeadRequestType HeadRequestType = ::HeadRequestType::Small;
  ::UpperBodyRequestType UpperBodyRequestType = ::UpperBodyRequestType::Small;
  ::LowerBodyRequestType LowerBodyRequestType = ::LowerBodyRequestType::Small;
  bool operator==(const ModifyRequestInfo&) const = default;
};

class ModifyRequest : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr float kAnimSeconds = 0.25f;
  static constexpr float kFirstLookSeconds = 2.f;
  static constexpr float kReturnSeconds = 3.f;
  static constexpr int kFirstRoundPicture = 2;

  enum class View { Big, Moving, Badge };

  DictionaryLite<HeadRequestType, std::vector<engine::Sprite>> _headRequestSprites;
  DictionaryLite<UpperBodyRequestType, std::vector<engine::Sprite>> _upperBodyRequestSprites;
  DictionaryLite<LowerBodyRequestType, std::vector<engine::Sprite>> _lowerBodyRequestSprites;
  std::vector<engine::Ref<engine::UiImage>> _bodyRequestImages;
  engine::Ref<engine::SceneObject> _panel;  // the big view's backdrop
  engine::Ref<engine::Button> _bigImage, _smallImage;

  const ModifyRequestInfo& CurrentRequest() const { return _currentRequest; }
  void SetCurrentRequest(const ModifyRequestInfo& request) { _currentRequest = request; }
  // The name of the picture drawn last (empty before the first draw).
  const std::string& CurrentPicture() const { return _currentPicture; }
  // Draws a new request (a control may ask for one; the panel draws on every enabling).
  void RequestModifyPath();
  View CurrentView() const;

  engine::Routine OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  std::uint32_t PointerEvents() const override { return engine::kPointerDown; }
  void OnPointerDown(const engine::PointerEvent&) override;

  void TapBig();
  void TapSmall();

 private:
  bool BigAtFullScale() const;
  void StopAnimations();
  void ToBadge();
  void BackdropOn(bool on);

  ModifyRequestInfo _currentRequest;
  std::string _currentPicture;
  engine::TweenHandle _tween, _delayedCall;
};
