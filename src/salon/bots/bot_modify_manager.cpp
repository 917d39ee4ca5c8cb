/*
 * Deals the rivals' looks and names out of state shared by the round. A bot's index in the list
 * and the play count pick a group, the group draws a preset, and the preset's slider values go to
 * the bot. Each gender given is recorded, so a bot's result depends on who was set up before it.
 * The reset event clears that record and deals new names, so it belongs between one round's
 * set-ups and the next.
 */
#include "salon/bots/bot_modify_manager.h"

#include <algorithm>
#include <stdexcept>

#include "character/user_data_service.h"
#include "engine/core/random.h"
#include "engine/events/event_bus.h"
#include "salon/bots/bot.h"

namespace {
// The texts in a fresh random order (a uniform key per text, stable for equal keys).
std::vector<std::string> Shuffled(const std::vector<std::string>& texts) {
  std::vector<std::pair<float, std::string>> keyed;
  for (const auto& t : texts) keyed.emplace_back(engine::Random::Shared().Value(), t);
  // Compares the keys alone; comparing whole pairs would put equal keys in text order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> out;
  for (auto& [key, t] : keyed) out.push_back(std::move(t));
  return out;
}
}  // namespace

BotModifyType BotModifyManager::GetBotModifyType(BotModifyGroupType group) {
  auto& random = engine::Random::Shared();
  switch (group) {
    case BotModifyGroupType::Group12: return static_cast<BotModifyType>(0 + random.Range(0, 2));
    // The upper bound is exclusive: 2 plus 0 or 1 gives Npc3 or Npc4.
    case BotModifyGroupType::Group34: return static_cast<BotModifyType>(2 + random.Range(0, 2));
    case BotModifyGroupType::Group56: return static_cast<BotModifyType>(4 + random.Range(0, 2));
    // Draws 0 to 6, so Default can come up here too.
    case BotModifyGroupType::Random: return static_cast<BotModifyType>(random.Range(0, kBotModifyTypeCount));
    case BotModifyGroupType::None:
    case BotModifyGroupType::Default: break;
  }
  return BotModifyType::Default;
}

void BotModifyManager::SetUpBotModify(Bot& bot) {
  if (!bot.Owner().ActiveInHierarchy()) return;
  const auto at = std::find_if(_bots.begin(), _bots.end(), [&](const auto& b) { return b.TryGet() == &bot; });
  if (at == _bots.end()) throw std::out_of_range(bot.Owner().Name() + " is not in the bot list");
  const auto column = static_cast<std::size_t>(at - _bots.begin());
  // The table has five columns, so a sixth bot (index 5) throws here instead of reading past the
  // row.
  if (column >= static_cast<std::size_t>(kBotGroupColumns)) throw std::out_of_range(bot.Owner().Name() + " has no column in the group table");
  const int playCount = UserDataService::GetPlayCount();
  // With 6 rounds played the row is 6 % 4 = 2, and the bot at index 3 gets Group12 there: Npc1 or
  // Npc2.
  const BotModifyGroupType group = _botModifyGroups[static_cast<std::size_t>(BotModifyRow(playCount))][column];
  const BotModifyType preset = GetBotModifyType(group);

  GenderType gender = GenderType::Female;
  if (playCount > 0) {
    bool hasMale = false;
    // The bot's own entry counts as well, so setting up the male again before a reset would make
    // him female.
    for (const auto& e : _botGenders.dicts) hasMale = hasMale || (e && e->Value == GenderType::Male);
    if (!hasMale) gender = GenderType::Male;
  }
  bot.SetGender({gender});
  _botGenders.SetValueByKey(engine::Ref<Bot>(bot), gender, true);
  if (const BotModifyScaleValue* values = _botModifies.GetValueByKey(preset).TryGet()) bot.SetScaleValues(values->BotScaleValues());
}

void BotModifyManager::RefillNames() {
  _currentNameList.clear();
  if (const CharacterSO* data = characterData.TryGet()) {
    std::vector<std::string> names = Shuffled(data->fakeName);
    // Cuts only a surplus: 20 names for 5 bots leave 5, while 3 names stay 3.
    if (names.size() > _bots.size()) names.resize(_bots.size());
    _currentNameList = std::move(names);
  }
}

std::string BotModifyManager::GetRandomName() {
  if (_currentNameList.empty()) RefillNames();
  // The refill yields nothing without character data or with an empty list, and front() below
  // needs an element.
  if (_currentNameList.empty()) return {};
  _currentNameList = Shuffled(_currentNameList);
  std::string name = _currentNameList.front();
  _currentNameList.erase(_currentNameList.begin());
  return name;
}

void BotModifyManager::ResetAfterPlay() {
  // Only the values change; the entries stay, keyed by their bots.
  for (auto& e : _botGenders.dicts)
    if (e) e->Value = GenderType::None;
  RefillNames();
}

void BotModifyManager::OnEnabled() { engine::Bus::Listen<BotModifyEvent>(this); }
void BotModifyManager::OnDisabled() { engine::Bus::Unlisten<BotModifyEvent>(this); }
void BotModifyManager::OnDestroyed() {
  engine::Bus::Unlisten<BotModifyEvent>(this);
  // This override hides the base handler, so it has to be called by name.
  Singleton<BotModifyManager>::OnDestroyed();
}

void BotModifyManager::OnBusEvent(const BotModifyEvent& e) {
  if (e.EventType == BotModifyEventType::ResetAfterPlay) ResetAfterPlay();
}
