#pragma once
// The five rivals as the game scene holds them, and the manager that gives them bodies and
// names. Each is a contestant with a navigation agent, a body capsule that the player bumps
// into, a blob shadow, a seat collider, foot markers for levelling, and a name tag (title and
// name) over its head that turns to the camera. Bots 3 and 4 are the first round's comic rivals
// (silly1 and silly2), bot 1 is the one that reshapes to the request every third round. All
// five are active when built; the round activates only bots 3 and 4 in the very first round.
// Main thread; call inside the scene's build.

#include <vector>

#include "salon/bots/bot.h"
#include "salon/bots/bot_modify_manager.h"
#include "scenes/props/character_rig.h"

namespace scenes {

inline constexpr int kBotCount = 5;
inline constexpr float kBotSpeed = 2.6f;  // units a second: a stroll beside the player's 3

// Fills `manager` with the manager it makes (on a "BotModifyManager" object under `world`),
// its seven presets from tables/BotModify.json and the character data from
// tables/CharacterSO.json. Throws std::runtime_error naming the file when a table is missing or
// wrong.
std::vector<Bot*> BuildBots(engine::SceneObject& world, const CharacterParts& parts, BotModifyManager*& manager);

}  // namespace scenes
