// A bot's round: its reset, lobby looks, name tag, wandering, the plan steps and booth visits.
#include "salon/bots/bot.h"

#include "character/check_pos.h"
#include "character/game_manager.h"
#include "character/item_event_rs.h"
#include "character/items/base_item.h"
#include "character/user_data_service.h"
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics/color.h"
#include "engine/ui/text/text.h"
#include "salon/booths/clothing_display_item.h"
#include "salon/bots/bot_modify_manager.h"
#include "salon/bots/bot_palettes.h"
#include "salon/map/map_navigator.h"

namespace {
constexpr float kWanderSpread = 3;          // the wander target lies this far round a room point
constexpr float kArrivalCheckSeconds = 0.1f;
constexpr float kRestSeconds = 1;           // after a wander arrival
constexpr float kTakeItemSeconds = 1, kAdmireItemSeconds = 2;
constexpr float kLobbyShapeSeconds = 0.5f;

// The result is used directly as an index, so callers whose list may be empty test that first.
int Pick(int count) { return engine::Random::Shared().Range(0, count); }
}  // namespace

// Text that does not parse gives opaque white, which EquipChosen still takes as a chosen colour
// because it is not all zero.
glm::vec4 HtmlColor(std::string_view text) { return engine::ParseHexColor(text).value_or(glm::vec4(1)); }

engine::Routine Bot::OnFirstFrame() {
  co_await Character::OnFirstFrame();
  if (MapNavigator* map = MapNavigator::Instance()) nav = *map;
  if (auto* seat = Owner().GetComponent<Sitdown>()) _sitdown = *seat;
  ResetAfterPlay(false);
}

// The bot manager's data wins; the game manager's is the fallback. Null when neither has any, so
// callers check.
const CharacterSO* Bot::Data() const {
  if (BotModifyManager* manager = BotModifyManager::Instance())
    if (const CharacterSO* data = manager->characterData.TryGet()) return data;
  GameManager* game = GameManager::Instance();
  return game ? game->characterInforData.TryGet() : nullptr;
}

bool Bot::FirstGame() const { return UserDataService::GetPlayCount() == 0; }

// Counts only references that still resolve, so a removed item stops counting towards the plan
// even if its entry stays in the list.
int Bot::WornCount(ItemType type) const {
  const auto* worn = Worn(type);
  int n = 0;
  if (worn)
    for (const auto& item : *worn) n += item.TryGet() ? 1 : 0;
  return n;
}

// Counts kinds, not items: one live hat, two live shirts and a hair entry with nothing live in it
// give 2.
int Bot::WornKinds() const {
  int kinds = 0;
  for (const auto& e : currentItemEquip.dicts)
    if (e && WornCount(e->Key) > 0) ++kinds;
  return kinds;
}

bool Bot::Ready() const {
  return PlanReady(defaultClothing, [this](ItemType t) { return WornCount(t); }, bemotion);
}

// --- the round

void Bot::ResetAfterPlay(bool /*reset*/) {
  SetAgentComponent(true);
  moving_ = false;
  seated_ = false;
  // Counted before the active check, and OnFirstFrame resets too, so a special bot's count goes up
  // on its first frame, before it has played.
  if (_special) ++_playTime;
  _hasSwitchModifyPath = false;
  // A bot kept out of the round has its flags reset but gets no new look, name or lobby shape.
  if (!Owner().ActiveInHierarchy()) return;
  if (BotModifyManager* manager = BotModifyManager::Instance()) manager->SetUpBotModify(*this);
  // With no genders to draw from, the bot keeps the one it has and falls back to Female only when
  // it has none.
  if (!_genders.empty()) SwitchGender(_genders[static_cast<std::size_t>(Pick(static_cast<int>(_genders.size())))]);
  else if (CurrentGender() == GenderType::None) SwitchGender(GenderType::Female);
  LobbyEmoAndHair();
  LobbyClothesColor();
  isShited = false;
  SetSkinColor(glm::vec4(0));
  BotRandomInfor();
  // A second reset within the half second replaces the pending call, so the lobby shape is applied
  // once, counted from the last reset.
  lobbyTween_.Kill();
  lobbyTween_ = engine::DelayedCall(*this, kLobbyShapeSeconds, [this] {
                  LobbyModifyPath(false);
                  if (Shadow* shadow = _shadow.TryGet()) shadow->EnableMesh();
                }).SetRealTime();
}

void Bot::ShowBotRandomInfor(bool show) {
  if (engine::SceneObject* tag = canvas.TryGet()) tag->SetActive(show);
}

void Bot::StartTheme(const DictionaryLite<ItemType, int>& plan) {
  defaultClothing = plan;
  // In the first game a silly bot drops the given plan for a fixed one, one item per kind: _silly2
  // alone gives Hat, Emotion and FullOutfit, 1 each. With both flags set, _silly1 wins.
  if (FirstGame() && (_silly1 || _silly2)) {
    defaultClothing.Clear();
    const auto kinds = _silly1 ? std::vector{ItemType::Band, ItemType::Hair, ItemType::Beard, ItemType::FullOutfit, ItemType::Emotion}
                               : std::vector{ItemType::Hat, ItemType::Emotion, ItemType::FullOutfit};
    for (ItemType t : kinds) defaultClothing.Add(t, 1);
  }
  // PlanView hands these flags to the step choice, so last round's station visits must not carry
  // over.
  bskin = false;
  bemotion = false;
  hairVisited_ = false;
}

void Bot::SetAgentComponent(bool on) {
  if (engine::NavAgent* a = agent.TryGet()) a->SetEnabled(on);
}

void Bot::StopRandomMove() {
  // Booth calls are not killed here; one that fires while this is false does nothing.
  moving_ = false;
  seated_ = false;
  SetAgentComponent(false);
  StopRoutine(wait);
  randomPosTween.Kill();
  IdleAnim();
}

void Bot::StartRandomMove() {
  // Must be set before RandomPos, which gives the agent a goal only while this is true;
  // ArrivalWait also ends without arriving when it is false.
  moving_ = true;
  if (!seated_) SetAgentComponent(true);
  // Tries again for a map that did not exist yet on the first frame.
  if (!nav.TryGet())
    if (MapNavigator* map = MapNavigator::Instance()) nav = *map;
  RandomPos();
}

// Covers the service, booth, dressing and wander calls. The lobby and head position tweens and the
// arrival routine are left running.
void Bot::ClearTween() {
  for (engine::TweenHandle* t : {&_useServiceTween, &moveToCDITween, &equipEmoTween, &equipHairTween, &switchColorTween, &randomPosTween})
    t->Kill();
}

void Bot::BotRandomInfor() {
  if (const CharacterSO* data = Data(); data && !data->rankTitle.dicts.empty()) {
    const auto& entry = data->rankTitle.dicts[static_cast<std::size_t>(Pick(static_cast<int>(data->rankTitle.dicts.size())))];
    if (engine::Text* title = titleTxt.TryGet(); title && entry) {
      title->SetText(entry->Value.title);
      title->color = entry->Value.color;
    }
  }
  if (BotModifyManager* manager = BotModifyManager::Instance()) {
    // The drawn name is the one the introduction and the result table show too.
    if (std::string drawn = manager->GetRandomName(); !drawn.empty()) charName = std::move(drawn);
    if (engine::Text* name = nameTxt.TryGet()) name->SetText(charName);
  }
  ShowBotRandomInfor(true);
}

void Bot::LobbyEmoAndHair() {
  if (_hasLobbyEmoAndHair) return;
  const CharacterSO* data = Data();
  if (!data) return;
  // Set only once data was found, so a reset that came too early tries again at the next one;
  // after that the lobby face and hair stay as drawn.
  _hasLobbyEmoAndHair = true;
  if (!data->emoIds.empty())
    EquipEmotion("Emotion" + TwoDigits(data->emoIds[static_cast<std::size_t>(Pick(static_cast<int>(data->emoIds.size())))]), nullptr);
  if (!data->hairIds.empty()) {
    const std::string id = TwoDigits(data->hairIds[static_cast<std::size_t>(Pick(static_cast<int>(data->hairIds.size())))]);
    // The item name carries the kind as a prefix, while the score lookup takes the bare id.
    EquipItem(ItemType::Hair, "Hair" + id, ItemEventRS::ItemGetScore(ItemType::Hair, id), nullptr, false, glm::vec4(0), 0);
  }
}

void Bot::LobbyClothesColor() {
  const auto& palette = BotPalettes::hexLobbyBotClothesColor;
  const glm::vec4 colour = HtmlColor(palette[static_cast<std::size_t>(Pick(static_cast<int>(palette.size())))]);
  for (const auto& ref : _clothes) {
    engine::MeshRenderer* mesh = ref.TryGet();
    if (!mesh || mesh->materials.empty() || !mesh->materials[0]) continue;
    // Each bot tints its own copy: the rig's material is shared by every contestant.
    mesh->materials[0] = std::make_shared<engine::Material>(*mesh->materials[0]);
    mesh->materials[0]->baseColor = colour;
  }
}

// --- wandering and the plan

void Bot::StartWait(std::function<void()> onArrival) {
  // One wait at a time: a new goal drops the old arrival callback. It comes before the active
  // check, so an inactive bot's old wait is stopped as well.
  StopRoutine(wait);
  if (!Owner().ActiveInHierarchy()) return;  // kept out of this round
  wait = StartRoutine(ArrivalWait(std::move(onArrival)));
}

// Arrival: the agent's path is in and what is left of it is within its stopping distance. A bot
// that stands still short of its goal for kStuckSeconds (pressed against another contestant, or
// its goal out of reach) counts as arrived, so that no bot waits for ever.
engine::Routine Bot::ArrivalWait(std::function<void()> onArrival) {
  constexpr float kStuckSeconds = 2.5f, kStillSpeed = 0.05f;
  co_await engine::RealSeconds(kArrivalCheckSeconds);
  float still = 0;
  for (;;) {
    engine::NavAgent* a = agent.TryGet();
    if (!moving_ || !a) co_return;
    if (!a->PathPending() && a->RemainingDistance() <= a->stoppingDistance + engine::NavAgent::kArrive) break;
    // Adds up unbroken stillness in real time. After 2 s still, a single frame at speed 0.2, or
    // with a path pending, sets it back to 0 and the full 2.5 s must pass again.
    still = glm::length(a->Velocity()) < kStillSpeed && !a->PathPending() ? still + engine::Engine::Get().GetClock().RealDelta() : 0;
    if (still >= kStuckSeconds) break;
    co_await engine::NextFrame{};
  }
  if (moving_ && onArrival) onArrival();
}

void Bot::RandomPos() {
  MoveAnim();
  MapNavigator* map = nav.TryGet();
  if (!map || map->rpos().empty()) return;
  const auto& points = map->rpos();
  engine::SceneObject* point = points[static_cast<std::size_t>(Pick(static_cast<int>(points.size())))].TryGet();
  if (!point) return;
  targetPoint = *point;
  engine::NavAgent* a = agent.TryGet();
  if (moving_ && a && !seated_) {
    auto& random = engine::Random::Shared();
    // The spread applies to x and z separately, so targets fill a square: a point at x 10, z 4
    // gives x from 7 to 13 and z from 1 to 7. Height stays the point's own.
    const glm::vec3 offset(random.Range(-kWanderSpread, kWanderSpread), 0, random.Range(-kWanderSpread, kWanderSpread));
    a->SetDestination(point->GetTransform().Position() + offset);
  } else {
    IdleAnim();
  }
  StartWait([this] { OnWanderArrived(); });
}

// The hub of the round: after a rest, the bot wanders on if its plan is met or the map is not in
// the room, and otherwise takes the next plan step. Booth visits lead back here through RandomPos.
void Bot::OnWanderArrived() {
  IdleAnim();
  canModifyPath = true;
  randomPosTween.Kill();
  randomPosTween = engine::DelayedCall(*this, kRestSeconds, [this] {
                     // The bot may have been stopped during the rest, and moving on now would
                     // start it again.
                     if (!moving_) return;
                     const MapNavigator* map = nav.TryGet();
                     if (Ready() || !map || !map->inRoom) RandomPos();
                     else MoveToCDI();
                   }).SetRealTime();
}

// The view points at this bot's plan and its functions capture the bot, so it must not outlive
// either. The worn counts are read live, but wornKinds and the flags are copies, which is why
// MoveToCDI builds a new view for each step.
BotPlanView Bot::PlanView() const {
  BotPlanView v;
  v.plan = &defaultClothing;
  v.worn = [this](ItemType t) { return WornCount(t); };
  v.wornKinds = WornKinds();
  v.iskin = iskin;
  v.bskin = bskin;
  v.bemotion = bemotion;
  v.hairVisited = hairVisited_;
  v.canModifyPath = canModifyPath;
  v.stationFree = [this](CustomizeType t) {
    // A station counts as free when the map can name one of that type; without a map none does.
    MapNavigator* map = nav.TryGet();
    return map && map->TargetCustomize(t) != nullptr;
  };
  return v;
}

void Bot::MoveToCDI() {
  MoveAnim();
  const BotStep step = NextPlanStep(PlanView());
  switch (step.kind) {
    case BotStepKind::Body: UseCustomizeItem(CustomizeType::Body); return;
    case BotStepKind::SkinTone: UseCustomizeItem(CustomizeType::SkinTone); return;
    case BotStepKind::HairSalon: UseCustomizeItem(CustomizeType::HairSalon); return;
    case BotStepKind::MakeUp: UseCustomizeItem(CustomizeType::MakeUp); return;
    case BotStepKind::Booth: VisitBooth(step.itemType); return;
    case BotStepKind::Wander: RandomPos(); return;
  }
}

ClothingDisplayItem* Bot::ChooseDisplayItem(ItemType type, glm::vec4& color) const {
  // Set first so that the caller has a defined colour on each return, including the null ones.
  // Only the _silly2 set replaces it.
  color = glm::vec4(0);
  MapNavigator* map = nav.TryGet();
  if (!map) return nullptr;
  if (FirstGame() && _silly1 && _sillySet1.Contains(type)) return map->TargetClothingDisplayItem(type, _sillySet1.GetValueByKey(type));
  if (FirstGame() && _silly2 && _sillySet2.Contains(type)) {
    color = HtmlColor(BotPalettes::hexSillyBotColor[1]);
    return map->TargetClothingDisplayItem(type, _sillySet2.GetValueByKey(type));
  }
  return map->TargetClothingDisplayItem(type);
}

void Bot::VisitBooth(ItemType type) {
  glm::vec4 color;
  ClothingDisplayItem* item = ChooseDisplayItem(type, color);
  engine::NavAgent* a = agent.TryGet();
  // With nothing to walk to, the bot wanders instead, and the plan is looked at again after the
  // next arrival.
  if (!item || !a) {
    RandomPos();
    return;
  }
  boothColor_ = color;
  a->SetDestination(item->Owner().GetTransform().Position());
  // The item can go away during the walk or the pause. Nothing is put on then, but the bot still
  // waits its 2 s before wandering off.
  const engine::Ref<ClothingDisplayItem> target(*item);
  StartWait([this, target] {
    IdleAnim();
    moveToCDITween.Kill();
    moveToCDITween = engine::DelayedCall(*this, kTakeItemSeconds, [this, target] {
                       if (!moving_) return;
                       if (const ClothingDisplayItem* shown = target.TryGet()) EquipChosen(shown->iType(), shown->iId(), boothColor_);
                       // The second stage reuses the handle of the first, so one Kill stops the
                       // visit at whichever stage it is in. From arrival to leaving takes 1 + 2 =
                       // 3 s.
                       moveToCDITween = engine::DelayedCall(*this, kAdmireItemSeconds, [this] {
                                          if (moving_) RandomPos();
                                        }).SetRealTime();
                     }).SetRealTime();
  });
}

void Bot::EquipChosen(ItemType type, const std::string& itemId, glm::vec4 color) {
  // Exact comparison works because ChooseDisplayItem writes this very value when it has no colour
  // to give.
  const bool random = color == glm::vec4(0);
  EquipItem(type, std::string(ItemTypeName(type)) + itemId, ItemEventRS::ItemGetScore(type, itemId), nullptr, false, color,
            random ? -1 : 1);
}
