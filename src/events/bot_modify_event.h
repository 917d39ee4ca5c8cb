#pragma once
// BotModifyEvent: tells the bot-body manager that a round was reset, so that it forgets the
// round's genders and deals out a fresh set of names.

enum class BotModifyEventType : int { ResetAfterPlay = 0 };

struct BotModifyEvent {
  BotModifyEventType EventType = BotModifyEventType::ResetAfterPlay;

  static void OnResetAfterPlay();
};
