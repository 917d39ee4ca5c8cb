#pragma once
// ModifyPathInfo: a body preset: eleven slider values (0 to 1, 0.5 normal), how it unlocks and
// its price. A copy keeps only the name and the values: no icon, Free, price 0.

#include <memory>
#include <string>

#include "character/item_types.h"
#include "engine/render/sprite.h"

struct ModifyPathInfo {
  std::shared_ptr<const engine::Sprite> icon;
  std::string modifyPathName;
  float headValue = 0.5f, neckValue = 0.5f, chestValue = 0.5f, torsoValue = 0.5f, hipValue = 0.5f,
        armValue = 0.5f, foreArmValue = 0.5f, handValue = 0.5f, thighValue = 0.5f,
        calfValue = 0.5f, footValue = 0.5f;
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

 private:
  void CopyValues(const ModifyPathInfo& o) {
    modifyPathName = o.modifyPathName;
    headValue = o.headValue, neckValue = o.neckValue, chestValue = o.chestValue;
    torsoValue = o.torsoValue, hipValue = o.hipValue, armValue = o.armValue;
    foreArmValue = o.foreArmValue, handValue = o.handValue, thighValue = o.thighValue;
    calfValue = o.calfValue, footValue = o.footValue;
  }
};
