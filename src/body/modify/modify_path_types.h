#pragma once
// The body parts that paths drive, what a path drives, the request sizes of the three body
// regions, and a body part's range (minimum at slider 0, normal at 0.5, maximum at 1).

#include <array>
#include <concepts>
#include <optional>
#include <string_view>
#include <tuple>

#include <glm/vec3.hpp>

#include "engine/core/json_record.h"

enum class ModifyPathType : int {
  None = 0,
  Head = 1,
  Neck = 2,
  Chest = 3,
  Torso = 4,
  Arm = 5,
  Forearm = 6,
  Hand = 7,
  Hip = 8,
  Thigh = 9,
  Calf = 10,
  Foot = 11,
};
inline constexpr std::array<std::string_view, 12> kModifyPathTypeNames = {
    "None",    "Head", "Neck", "Chest", "Torso", "Arm",
    "Forearm", "Hand", "Hip",  "Thigh", "Calf",  "Foot"};
// The part of that name ("Head"), or nothing.
std::optional<ModifyPathType> ModifyPathTypeNamed(std::string_view name);

enum class ModifyType : int { SCALE = 0, POSITION = 1 };

enum class HeadRequestType : int { Small = 0, Medium = 1, Big = 2 };
enum class UpperBodyRequestType : int { Small = 0, Medium = 1, Big = 2 };
enum class LowerBodyRequestType : int { Small = 0, Medium = 1, Big = 2 };

template <class R>
concept BodyRequest = std::same_as<R, HeadRequestType> || std::same_as<R, UpperBodyRequestType> ||
    std::same_as<R, LowerBodyRequestType>;

struct ModifyPathValue {
  glm::vec3 MinScale{0};
  glm::vec3 NormalScale{0};
  glm::vec3 MaxScale{0};
  bool operator==(const ModifyPathValue&) const = default;
  static auto Fields() {
    return std::tuple{JSON_FIELD(ModifyPathValue, MinScale),
                      JSON_FIELD(ModifyPathValue, NormalScale),
                      JSON_FIELD(ModifyPathValue, MaxScale)};
  }
};
