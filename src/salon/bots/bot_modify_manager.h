#pragma once
// BotModifyManager: for each round, which body preset and which gender each rival gets, and the
// rivals' display names. A bot's column in the group table is its index in `_bots`; the row
// follows the rounds played (BotModifyRow). In the first round every bot is female; later, the
// first active bot set up after a reset is the round's only male. Names come from the character
// data's `fakeName` list: N of them (N = the number of bots) are dealt at random for the round,
// so the names handed out in one round are distinct while the list has no repeats and no more
// than N are asked for; asking past that deals a fresh N. A scene singleton; listens to
// BotModifyEvent while enabled. Main thread.

#include <vector>

#include "character/character_so.h"
#include "events/bot_modify_event.h"
#include "foundation/containers/dictionary_lite.h"
#include "foundation/singletons/singleton.h"
#include "salon/bots/bot_modify_scale_value.h"
#include "salon/bots/bot_modify_types.h"

class Bot;

class BotModifyManager : public Singleton<BotModifyManager> {
 public:
  std::vector<engine::Ref<Bot>> _bots;
  DictionaryLite<BotModifyType, engine::Ref<BotModifyScaleValue>> _botModifies;
  DictionaryLite<engine::Ref<Bot>, GenderType> _botGenders;  // this round's; reset to None
  engine::Ref<CharacterSO> characterData;  // the display names, lobby looks and titles

  const DictionaryLite<BotModifyType, engine::Ref<BotModifyScaleValue>>& BotModifies() const { return _botModifies; }
  const BotModifyGroupTable& BotModifyGroupTypes() const { return _botModifyGroups; }

  // Gives an active bot its preset values and its one allowed gender for the round. Throws
  // std::out_of_range for a bot that is not in `_bots`; a preset missing from `_botModifies`
  // leaves the bot's values as they were.
  void SetUpBotModify(Bot& bot);
  // A name of this round's deal, taken out of it (a fresh deal when it is empty).
  std::string GetRandomName();
  static BotModifyType GetBotModifyType(BotModifyGroupType group);
  // Every recorded gender back to None; a fresh deal of names.
  void ResetAfterPlay();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void OnBusEvent(const BotModifyEvent& e);

 private:
  void RefillNames();

  BotModifyGroupTable _botModifyGroups = MakeBotModifyGroups();
  std::vector<std::string> _currentNameList;
};
