// A bot's body: the reshape of the round, the lobby shape, and keeping the agent level with the
// ground once the legs changed length.
#include "body/modify/gender_modify_path_references.h"
#include "body/modify/modify_offset.h"
#include "body/score/modify_score.h"
#include "character/check_pos.h"
#include "character/user_data_service.h"
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "salon/bots/bot.h"

namespace {
constexpr float kHeadPosSeconds = 0.25f, kLobbyWalkSeconds = 1;
constexpr float kRandomLow = 0.25f, kRandomHigh = 0.75f, kLobbyNoise = 0.05f;
constexpr float kNeutral = 0.5f;

bool Shaped(ModifyPathType t) { return t >= ModifyPathType::Head && t <= ModifyPathType::Foot; }

// Sets every path of each body part to the value `value(type)` gives (once per part), the neck
// to neutral, and the legs' offset after each thigh path.
template <class ValueOf>
void ShapeBody(GenderModifyPathReferences& refs, ModifyOffset* offset, ValueOf value) {
  for (const auto& e : refs.ModifyPathTypes().dicts) {
    if (!e || !Shaped(e->Key)) continue;
    const float v = e->Key == ModifyPathType::Neck ? kNeutral : value(e->Key);
    for (const auto& ref : e->Value) {
      ModifyPath* path = ref.TryGet();
      if (!path) continue;
      path->OnValueChange(v);
      if (e->Key == ModifyPathType::Thigh && offset) offset->OnValueChange(v);
    }
  }
}

// A value that meets (or, `wrong`, misses) the request of the part's body region.
float RequestValue(ModifyPath& path, ModifyPathType type, const ModifyRequestInfo& request, bool wrong) {
  float v = kNeutral;
  if (type == ModifyPathType::Head) {
    wrong ? path.OnChangeWrongValue(request.HeadRequestType, v) : path.OnChangeRightValue(request.HeadRequestType, v);
  } else if (type >= ModifyPathType::Thigh) {
    wrong ? path.OnChangeWrongValue(request.LowerBodyRequestType, v) : path.OnChangeRightValue(request.LowerBodyRequestType, v);
  } else {
    wrong ? path.OnChangeWrongValue(request.UpperBodyRequestType, v) : path.OnChangeRightValue(request.UpperBodyRequestType, v);
  }
  return v;
}
}  // namespace

void Bot::ResetModifyPath() { ResetBodySliders(); }

void Bot::SwitchModifyPath(bool /*inSkin*/) {
  if (!Owner().ActiveInHierarchy()) return;
  SwitchGender(engine::Random::Shared().Range(0, 2) == 0 ? GenderType::Male : GenderType::Female);
  if (_special && _playTime == 3) _pickBody = PickBody::RightBody;
  GenderReferences* rig = CurrentGenderReferences();
  auto* refs = rig ? rig->Owner().GetComponent<GenderModifyPathReferences>() : nullptr;
  if (refs && _pickBody == PickBody::RightBody) {
    if (_special) {
      _pickBody = PickBody::None;
      _playTime = 0;
    }
    ModifyRequestInfo request;
    if (ModifyScore* score = GetModifyScore())
      if (const ModifyRequest* current = score->_modifyRequest.TryGet()) request = current->CurrentRequest();
    // The first game's rivals miss the request on purpose, so that a new player can win.
    const bool wrong = UserDataService::GetPlayCount() == 0;
    ShapeBody(*refs, GetModifyOffset(), [&](ModifyPathType type) {
      const auto& paths = refs->ModifyPathTypes().GetValueByKey(type);
      ModifyPath* first = paths.empty() ? nullptr : paths.front().TryGet();
      return first ? RequestValue(*first, type, request, wrong) : kNeutral;
    });
    AdjustGroundOffset(false, false);
  } else if (refs && _pickBody == PickBody::RandomBody) {
    ShapeBody(*refs, GetModifyOffset(), [](ModifyPathType) { return engine::Random::Shared().Range(kRandomLow, kRandomHigh); });
    AdjustGroundOffset(false, false);
  }
  _hasSwitchModifyPath = true;
  canModifyPath = false;
  EndService(nullptr);
  headPosTween_.Kill();
  headPosTween_ = engine::DelayedCall(*this, kHeadPosSeconds, [this] { ModifyHeadPos(); }).SetRealTime();
}

// A bot kept out of the round (inactive) keeps its body: its routines cannot run.
void Bot::LobbyModifyPath(bool reset) {
  if (!Owner().ActiveInHierarchy()) return;
  GenderReferences* rig = CurrentGenderReferences();
  if (auto* refs = rig ? rig->Owner().GetComponent<GenderModifyPathReferences>() : nullptr) {
    ShapeBody(*refs, GetModifyOffset(), [this](ModifyPathType type) {
      const auto found = _scaleValues.find(type);
      const float base = found == _scaleValues.end() ? kNeutral : found->second;
      return std::clamp(base + engine::Random::Shared().Range(-kLobbyNoise, kLobbyNoise), 0.f, 1.f);
    });
  }
  AdjustGroundOffset(false, reset);
  headPosTween_.Kill();
  headPosTween_ = engine::DelayedCall(*this, kLobbyWalkSeconds, [this] {
                    ModifyHeadPos();
                    StartRandomMove();
                  }).SetRealTime();
}

engine::SceneObject* Bot::GetActiveCheckPos() const {
  const CheckPos* markers = _botCheckPos.TryGet();
  if (!markers) return nullptr;
  for (const auto& ref : markers->CheckPoses())
    if (engine::SceneObject* o = ref.TryGet(); o && o->ActiveInHierarchy()) return o;
  return nullptr;
}

void Bot::AdjustGroundOffset(bool /*inSkin*/, bool reset) {
  IdleAnim();
  engine::SceneObject* marker = GetActiveCheckPos();
  if (!marker || !Owner().ActiveInHierarchy()) return;
  StopRoutine(_modifyAgentOffsetRoutine);
  _modifyAgentOffsetRoutine = StartRoutine(ModifyAgentOffset(engine::Ref<engine::SceneObject>(*marker), !reset));
}

// The agent stands the bot at `baseOffset` above the floor: first at 0, then raised by how far
// the foot marker sits below the bot's origin, so the soles touch the floor again.
engine::Routine Bot::ModifyAgentOffset(engine::Ref<engine::SceneObject> checkPos, bool offShadow) {
  Shadow* shadow = _shadow.TryGet();
  if (shadow && offShadow) shadow->DisableBodyCollider();
  if (shadow) shadow->EnableMesh();
  engine::NavAgent* a = agent.TryGet();
  if (!a) co_return;
  // The object stands at the offset last written while the agent places it, and where it was
  // left while the agent rests (at a station): the marker's height under the origin is the same.
  float standing = a->baseOffset;
  a->baseOffset = 0;
  co_await engine::NextFrame{};
  engine::SceneObject* marker = checkPos.TryGet();
  if (!marker || !agent.TryGet()) co_return;
  if (agent->IsActiveAndEnabled() && agent->OnMesh()) standing = 0;
  const float d = Owner().GetTransform().Position().y - marker->GetTransform().Position().y;
  agent->baseOffset = d;
  co_await engine::NextFrame{};
  if (agent.TryGet() && agent->IsActiveAndEnabled() && agent->OnMesh()) standing = d;
  if (Shadow* s = _shadow.TryGet()) s->SetShadowPosY(Owner().GetTransform().Position().y - standing);
}
