#pragma once
// BotModifyScaleValue: one bot body preset: the slider value (0 to 1) of each body part, which a
// bot applies to its body paths in the lobby. Filled from tables/BotModify.json by the builder.

#include <map>
#include <vector>

#include "body/modify/modify_path_types.h"
#include "character/item_types.h"
#include "engine/scene/component.h"

class BotModifyScaleValue : public engine::Component {
 public:
  std::vector<GenderType> _botGenders;  // what the preset was drawn for; not read by the game
  std::map<ModifyPathType, float> _botScaleValues;

  const std::vector<GenderType>& BotGenders() const { return _botGenders; }
  const std::map<ModifyPathType, float>& BotScaleValues() const { return _botScaleValues; }
};
