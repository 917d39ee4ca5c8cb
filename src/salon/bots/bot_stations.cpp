// A bot at the service stations: the walk there, the seat or the stand, the tries, and leaving.
#include "character/item_event_rs.h"
#include "character/user_data_service.h"
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "salon/bots/bot.h"
#include "salon/bots/bot_palettes.h"
#include "salon/map/map_navigator.h"
#include "salon/stations/tween_anim.h"

namespace {
constexpr float kServiceSeconds = 5;   // seated or standing before the first try
constexpr float kHairOffSeconds = 0.5f, kTrySeconds = 2;
int Pick(int count) { return engine::Random::Shared().Range(0, count); }
bool Seats(CustomizeType t) { return t == CustomizeType::HairSalon || t == CustomizeType::MakeUp; }
}  // namespace

void Bot::UseCustomizeItem(CustomizeType type) {
  MapNavigator* map = nav.TryGet();
  CustomizeItem* station = map ? map->TargetCustomize(type) : nullptr;
  engine::NavAgent* a = agent.TryGet();
  if (!station || !a) {
    RandomPos();
    return;
  }
  targetCustomizeItem = *station;
  station->UseService(UserType::Bot);
  a->SetDestination(station->Owner().GetTransform().Position());
  StartWait([this] { OnStationArrived(); });
}

void Bot::OnStationArrived() {
  CustomizeItem* station = targetCustomizeItem.TryGet();
  if (!station) return;
  const CustomizeType type = station->customizeType;
  if (engine::NavAgent* a = agent.TryGet()) a->ResetPath();
  if (Seats(type)) SitAnim();
  else IdleAnim();
  // Seated, the short capsule stands in for the body's (back to standing as the bot leaves).
  if (Sitdown* seat = _sitdown.TryGet()) seat->OnTriggerEnter(station->Owner(), Seats(type));
  // The seat is off the walkable floor: the navigation component rests until the bot leaves.
  seated_ = true;
  SetAgentComponent(false);
  if (station->charPos.TryGet()) {
    Tele(station->charP().GetTransform().Position());
    Owner().GetTransform().SetRotation(station->charP().GetTransform().Rotation());
  }
  station->AnimUseService([this] { ResetModifyPath(); });
  if (!Seats(type)) ShowBotRandomInfor(false);
  _useServiceTween.Kill();
  _useServiceTween = engine::DelayedCall(*this, kServiceSeconds, [this, type] {
                       if (!moving_) return;
                       const int tries = 3 + Pick(3);
                       switch (type) {
                         case CustomizeType::HairSalon: EquipHair(tries); break;
                         case CustomizeType::MakeUp: EquipEmotion(tries); break;
                         case CustomizeType::SkinTone: SwitchSkinColor(tries); break;
                         case CustomizeType::Body: EndService([this] { SwitchModifyPath(true); }); break;
                       }
                     }).SetRealTime();
}

void Bot::EquipHair(int tries) {
  if (tries <= 0) {
    hairVisited_ = true;
    EndService(nullptr);
    return;
  }
  if (!targetCustomizeItem.TryGet() || !moving_) return;
  UnequipAllType(ItemType::Hair);
  equipHairTween.Kill();
  equipHairTween = engine::DelayedCall(*this, kHairOffSeconds, [this, tries] {
                     if (!moving_) return;
                     std::string id = TwoDigits(1 + Pick(48));
                     glm::vec4 color(0);
                     if (UserDataService::GetPlayCount() == 0 && _silly1 && tries == 1 && _sillySet1.Contains(ItemType::Hair)) {
                       id = _sillySet1.GetValueByKey(ItemType::Hair);
                       color = HtmlColor(BotPalettes::hexSillyBotColor[0]);
                     }
                     EquipChosen(ItemType::Hair, id, color);
                     equipHairTween = engine::DelayedCall(*this, kTrySeconds, [this, tries] {
                                        if (moving_) EquipHair(tries - 1);
                                      }).SetRealTime();
                   }).SetRealTime();
}

void Bot::EquipEmotion(int tries) {
  if (tries <= 0) {
    EndService(nullptr);
    return;
  }
  if (!targetCustomizeItem.TryGet() || !moving_) return;
  std::string id = TwoDigits(1 + Pick(18));
  if (UserDataService::GetPlayCount() == 0 && tries == 1) {
    if (_silly1 && _sillySet1.Contains(ItemType::Emotion)) id = _sillySet1.GetValueByKey(ItemType::Emotion);
    else if (_silly2 && _sillySet2.Contains(ItemType::Emotion)) id = _sillySet2.GetValueByKey(ItemType::Emotion);
  }
  EquipEmotion("Emotion" + id, nullptr);
  bemotion = true;
  equipEmoTween.Kill();
  equipEmoTween = engine::DelayedCall(*this, kTrySeconds, [this, tries] {
                    if (moving_) EquipEmotion(tries - 1);
                  }).SetRealTime();
}

void Bot::SwitchSkinColor(int tries) {
  if (tries <= 0) {
    EndService(nullptr);
    return;
  }
  if (!targetCustomizeItem.TryGet() || !moving_) return;
  const auto& palette = BotPalettes::hexBotSkinColor;
  SetSkinColor(HtmlColor(palette[static_cast<std::size_t>(Pick(static_cast<int>(palette.size())))]));
  bskin = true;
  switchColorTween.Kill();
  switchColorTween = engine::DelayedCall(*this, kTrySeconds, [this, tries] {
                       if (moving_) SwitchSkinColor(tries - 1);
                     }).SetRealTime();
}

// A station with a door (the body machine) opens it first: `subAction` as it starts to swing,
// the leaving once it is open. Any other station is freed and left at once. A second call while
// the door is opening does nothing (the reshape it runs ends the service too).
void Bot::EndService(std::function<void()> subAction) {
  CustomizeItem* station = targetCustomizeItem.TryGet();
  if (!station || leaving_) return;
  if (station->customizeType == CustomizeType::Body && station->anim.TryGet()) {
    leaving_ = true;
    station->EndService([this] { LeaveStation(); }, std::move(subAction));
    return;
  }
  station->EndService(nullptr, nullptr);
  leaving_ = true;  // the sub-action may end the service again
  if (subAction) subAction();
  LeaveStation();
}

void Bot::LeaveStation() {
  leaving_ = false;
  CustomizeItem* station = targetCustomizeItem.TryGet();
  targetCustomizeItem.Reset();
  ShowBotRandomInfor(true);
  if (Sitdown* seat = _sitdown.TryGet()) seat->StandUp();
  if (seated_) {
    seated_ = false;
    if (station && station->endPos.TryGet()) Tele(station->endP().GetTransform().Position());
    SetAgentComponent(moving_);
  }
  if (moving_) RandomPos();
  else IdleAnim();
}
