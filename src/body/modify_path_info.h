#pragma once
// ModifyPathInfo: a body preset: eleven slider values (0 to 1, 0.5 normal), how it unlocks and
// its price.
//
// Copy rule: a copy (construction or assignment) keeps only the name and the values: no icon,
// Free, price 0. That is what every holder of a handed-over preset keeps (the body panel, the
// player, the events). A move keeps everything, so that a preset can be built, loaded or kept
// in a growing list without losing its icon, unlock way or price; a list of presets that is
// copied drops them, as any copy does.

#include <memory>
#include <string>
#include <tuple>

#include "character/item_types.h"
#include "engine/core/json_record.h"
#include "engine/render/sprite.h"

struct ModifyPathInfo {
  std::shared_ptr<const engine::Sprite> icon;
  std::string modifyPathName;
  float headValue = 0.5f, neckValue = 0.5f, chestValue = 0.5f, torsoValue = 0.5f, hipValue = 0.5f,
        armValue = 0.5f, foreArmValue = 0.5f, handValue = 0.5f, thighValue = 0.5f, calfValue = 0.5f,
        footValue = 0.5f;
  UnlockBy unlockBy = UnlockBy::Free;
  int price = 0;

  ModifyPathInfo() = default;
  ModifyPathInfo(const ModifyPathInfo& other) { CopyValues(other); }
  ModifyPathInfo& operator=(const ModifyPathInfo& other) {
    if (this != &other) {
      icon.reset();
      unlockBy = UnlockBy::Free;
      price = 0;
      CopyValues(other);
    }
    return *this;
  }
  ModifyPathInfo(ModifyPathInfo&&) noexcept = default;
  ModifyPathInfo& operator=(ModifyPathInfo&&) noexcept = default;

  // Stored form (the icon is not stored: pictures are bound by the screens that show them).
  static auto Fields() {
    using M = ModifyPathInfo;
    return std::tuple{
        JSON_FIELD(M, modifyPathName), JSON_FIELD(M, headValue),    JSON_FIELD(M, neckValue),
        JSON_FIELD(M, chestValue),     JSON_FIELD(M, torsoValue),   JSON_FIELD(M, hipValue),
        JSON_FIELD(M, armValue),       JSON_FIELD(M, foreArmValue), JSON_FIELD(M, handValue),
        JSON_FIELD(M, thighValue),     JSON_FIELD(M, calfValue),    JSON_FIELD(M, footValue),
        JSON_FIELD(M, unlockBy),       JSON_FIELD(M, price)};
  }

 private:
  void CopyValues(const ModifyPathInfo& o) {
    modifyPathName = o.modifyPathName;
    headValue = o.headValue, neckValue = o.neckValue, chestValue = o.chestValue;
    torsoValue = o.torsoValue, hipValue = o.hipValue, armValue = o.armValue;
    foreArmValue = o.foreArmValue, handValue = o.handValue, thighValue = o.thighValue;
    calfValue = o.calfValue, footValue = o.footValue;
  }
};
