#pragma once
// The named colours and sizes of the game's screens. Every size is in reference units of the
// 1080 x 1920 screen canvas.
//
// Colour roles: pink leads (the main action), mint confirms, violet titles, gold rewards, sky
// with a play mark means "watch an ad", plum is ink, paper is the card. Each shape has a face,
// a white rim and a darker lip below. Nothing a finger touches is under kMinTouch on either
// side, and no text is under kMinText.

#include <glm/vec4.hpp>

#include "engine/ui/graphics/color.h"

namespace scenes::kit {

namespace colour {
inline constexpr glm::vec4 kPink = engine::Rgb(0xff5f9e);
inline constexpr glm::vec4 kPinkLip = engine::Rgb(0xc23c75);
inline constexpr glm::vec4 kMint = engine::Rgb(0x22c9a0);
inline constexpr glm::vec4 kMintLip = engine::Rgb(0x12937a);
inline constexpr glm::vec4 kViolet = engine::Rgb(0x8a4dff);
inline constexpr glm::vec4 kVioletLip = engine::Rgb(0x5e2fc4);
inline constexpr glm::vec4 kGold = engine::Rgb(0xffd23f);
inline constexpr glm::vec4 kGoldLip = engine::Rgb(0xd99a00);
inline constexpr glm::vec4 kSky = engine::Rgb(0x5cc2ff);
inline constexpr glm::vec4 kSkyLip = engine::Rgb(0x2f8fcf);
inline constexpr glm::vec4 kPlum = engine::Rgb(0x5b2a72);
inline constexpr glm::vec4 kPlumLip = engine::Rgb(0x3a1749);
inline constexpr glm::vec4 kPaper = engine::Rgb(0xfff6fb);
inline constexpr glm::vec4 kWhite = engine::Rgb(0xffffff);
// The soft lilac under paper and white things (the shading's shadow colour, never grey).
inline constexpr glm::vec4 kPaperLip = engine::Rgb(0xdcc6ea);
// Rows of a list, and the player's own row.
inline constexpr glm::vec4 kRow = engine::Rgb(0xf1e8fc);
inline constexpr glm::vec4 kRowLip = engine::Rgb(0xd6c3ef);
inline constexpr glm::vec4 kRowGold = engine::Rgb(0xffe48a);
inline constexpr glm::vec4 kRowGoldLip = engine::Rgb(0xf0b52a);
// Places on a list: first, second, third, the rest.
inline constexpr glm::vec4 kPlaceFirst = engine::Rgb(0xf7a823);
inline constexpr glm::vec4 kPlaceSecond = engine::Rgb(0xa9b3cf);
inline constexpr glm::vec4 kPlaceThird = engine::Rgb(0xd3895b);
inline constexpr glm::vec4 kPlaceOther = engine::Rgb(0xb193e6);
// A switch that is off, and the empty part of a slider.
inline constexpr glm::vec4 kOff = engine::Rgb(0xd9c9ea);
inline constexpr glm::vec4 kOffLip = engine::Rgb(0xb7a0cf);
// Over the game while a panel is up.
inline constexpr glm::vec4 kDim = engine::Rgb(0x4a2160, 0.55f);
// The stick's ring: the floor shows through it.
inline constexpr glm::vec4 kStickRing = engine::Rgb(0xb7a3c2, 0.5f);
}  // namespace colour

// The button colours: pink leads, mint confirms, sky watches an ad (and carries the play mark),
// violet is for titles and tools.
enum class Role { Lead, Confirm, Ad, Title };

struct RoleColours {
  glm::vec4 face, lip;
};

constexpr RoleColours ColoursOf(Role role) {
  switch (role) {
    case Role::Confirm:
      return {colour::kMint, colour::kMintLip};
    case Role::Ad:
      return {colour::kSky, colour::kSkyLip};
    case Role::Title:
      return {colour::kViolet, colour::kVioletLip};
    case Role::Lead:
      break;
  }
  return {colour::kPink, colour::kPinkLip};
}

namespace size {
inline constexpr float kMinTouch = 110;
inline constexpr float kMinText = 34;
inline constexpr float kRim = 8;
inline constexpr float kLip = 12;
// Text outlines, by how large the text is.
inline constexpr float kOutline = 6;
inline constexpr float kOutlineSmall = 4.5f;
inline constexpr float kButtonText = 62;
inline constexpr float kTitleText = 76;
inline constexpr float kBodyText = 48;
inline constexpr float kNumberText = 46;
inline constexpr float kCaptionText = 40;
}  // namespace size

}  // namespace scenes::kit
