#pragma once
// The result table's measures, in the UI's 1080-wide canvas units. The table hangs from the top
// of the screen and is as tall as its rows (one a contestant who took part: three in the very
// first round, six later); the Continue button hangs under it. The podium shot keeps the
// contestants below the lowest of these, so the two read the same numbers.

namespace scenes::round::table {

inline constexpr float kTop = 330;             // the card's top edge, from the screen's top
inline constexpr float kWidth = 920;
inline constexpr float kRowHeight = 84, kRowGap = 10;
inline constexpr float kPadTop = 90;           // under the title banner, which sits on the top edge
inline constexpr float kPadBottom = 34;
inline constexpr float kLip = 18;              // the card's darker lip under its face
inline constexpr float kButtonGap = 22, kButtonHeight = 124;

inline constexpr float CardHeight(int rows) {
  return kPadTop + kPadBottom + rows * kRowHeight + (rows > 1 ? (rows - 1) * kRowGap : 0);
}

// How far down from the screen's top the table and its button reach.
inline constexpr float Reach(int rows) { return kTop + CardHeight(rows) + kLip + kButtonGap + kButtonHeight; }

}  // namespace scenes::round::table
