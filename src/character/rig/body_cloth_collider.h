/*
 * Ties each collider slot's number to its text name, so that item descriptions can name slots
 * while code uses the enum. Both lookups work by position in one table.
 */
#pragma once
// The body slots of a rig's cloth colliders: where a skirt, a dress or long hair may rest.

#include <array>
#include <optional>
#include <string_view>

enum class BodyClothCollider : int {
  Hip_L = 0, Hip_R = 1, Upper_Dress_Small_L = 2, Upper_Dress_Small_R = 3, Upper_Dress_L = 4,
  Upper_Dress_R = 5, Skirt_L = 6, Skirt_R = 7, Lower_Dress_Small_L = 8, Lower_Dress_Small_R = 9,
  Lower_Dress_L = 10, Lower_Dress_R = 11, Foot_Dress_L = 12, Foot_Dress_R = 13,
};
inline constexpr int kBodyClothColliderCount = 14;

// Entry i must name the slot of value i. A new slot needs its enum value, the count and its name
// together; a raised count without a name leaves an empty entry at the end.
inline constexpr std::array<std::string_view, kBodyClothColliderCount> kBodyClothColliderNames = {
    "Hip_L",   "Hip_R",   "Upper_Dress_Small_L", "Upper_Dress_Small_R", "Upper_Dress_L", "Upper_Dress_R",
    "Skirt_L", "Skirt_R", "Lower_Dress_Small_L", "Lower_Dress_Small_R", "Lower_Dress_L", "Lower_Dress_R",
    "Foot_Dress_L", "Foot_Dress_R"};

inline std::string_view BodyClothColliderName(BodyClothCollider slot) {
  // The index is not range-checked, so the slot must be one of the declared values.
  return kBodyClothColliderNames[static_cast<std::size_t>(slot)];
}
inline std::optional<BodyClothCollider> BodyClothColliderNamed(std::string_view name) {
  // The match is exact, case included: "Skirt_L" is found at index 6 and gives Skirt_L, while
  // "skirt_l" gives nullopt.
  for (std::size_t i = 0; i < kBodyClothColliderNames.size(); ++i)
    if (kBodyClothColliderNames[i] == name) return static_cast<BodyClothCollider>(i);
  return std::nullopt;
}
