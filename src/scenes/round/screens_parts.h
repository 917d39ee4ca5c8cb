#pragma once
// The screens' builders, one a screen group, and what they share. Internal to the round's
// screens: BuildRoundScreens calls them in this order, which is the registration order.

#include <string>

#include <glm/vec2.hpp>

#include "scenes/kit/kit.h"
#include "scenes/round/screens.h"

namespace scenes::round {

void BuildLobby(engine::SceneObject& hud, UIManager& ui, RoundScreens& out);
void BuildRoulette(engine::SceneObject& hud, UIManager& ui, RoundScreens& out);
void BuildRoomHud(engine::SceneObject& hud, UIManager& ui, RoundScreens& out);
void BuildRequest(engine::SceneObject& hud, UIManager& ui, RoundScreens& out);
void BuildPopups(engine::SceneObject& hud, UIManager& ui, RoundScreens& out);
void BuildShow(engine::SceneObject& hud, UIManager& ui, RoundScreens& out);
void BuildResults(engine::SceneObject& hud, UIManager& ui, RoundScreens& out);
void BuildToasts(engine::SceneObject& hud, UIManager& ui);

// What stays clear along the bottom edge: the banner ad (50 of the 320 points across, 169 units
// at the reference width) and a little air.
inline constexpr float kBottomClear = 190;

// Registers `object` under `type`, hidden at scale 0 unless `shown`.
UIManager::UIInfor& Register(UIManager& ui, UIType type, engine::SceneObject& object, bool shown = false);
// An ad button's play mark badge at its top right corner.
void MarkAsAd(engine::SceneObject& button);
// The game's words in plum on paper, or white outlined in plum.
kit::LabelStyle InkText(float size, glm::vec2 alignment = {0.5f, 0.5f});
kit::LabelStyle BoldText(float size, glm::vec2 alignment = {0.5f, 0.5f});
// A banner ribbon (a rounded bar of `role` with white outlined words) under `parent`.
kit::Label Banner(engine::SceneObject& parent, std::string name, std::string words, glm::vec2 size, kit::Role role);

}  // namespace scenes::round
