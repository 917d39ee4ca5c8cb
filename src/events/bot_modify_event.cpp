/*
 * Raises a copy of the shared bot record marked ResetAfterPlay.
 */
#include "events/bot_modify_event.h"

#include "events/shared_record.h"

void BotModifyEvent::OnResetAfterPlay() { RaiseShared<BotModifyEvent>(BotModifyEventType::ResetAfterPlay); }
