#pragma once
// The bots' fixed colour palettes, as HTML colour texts ("#RRGGBB"): skin tones of the skin-tone
// station, the lobby clothes tints, and the two colours of the comic first-game bots (entry 0
// their hair, entry 1 their clothes). The item palette is DraftString::hexItemColor.

#include <array>
#include <string_view>

#include <glm/vec4.hpp>

struct BotPalettes {
  static constexpr std::array<std::string_view, 12> hexBotSkinColor = {
      "#DBD0BC", "#FDE5E3", "#D6B298", "#A0DAF2", "#FC99DA", "#8D75AF",
      "#50392B", "#CCCCFE", "#BB524E", "#B9A59E", "#C6A175", "#F4CE2F"};
  static constexpr std::array<std::string_view, 8> hexLobbyBotClothesColor = {
      "#35FE36", "#3636FE", "#FFFFFF", "#FD3640", "#E68E4D", "#C384FE", "#FCFE39", "#FD89D2"};
  static constexpr std::array<std::string_view, 2> hexSillyBotColor = {"#FCFE39", "#88552F"};
};

// An opaque colour from "#RRGGBB"; opaque white for a text that is not one.
glm::vec4 HtmlColor(std::string_view text);
