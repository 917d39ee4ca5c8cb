#pragma once
// BoothDisplayModel: puts an item's display copy (a baked model by key) under its object once the
// load is in. Without a display copy it falls back to the item as worn on the Female rig, shown in
// its rest pose (dearer to draw). When neither loads the form stays empty and that is logged once.
// Main thread.

#include <string>

#include "engine/scene/scene_object.h"

namespace scenes {

class BoothDisplayModel : public engine::Component {
 public:
  std::string key;       // "models/display/KIND/NAME"
  std::string fallback;  // "models/items/Female/KIND/NAME"

  void OnCreated() override;
  bool Loaded() const { return loaded_; }

 private:
  void Load(const std::string& what, bool last);
  bool loaded_ = false;
};

// The display copy's key of an item ("Dress", "07" -> "models/display/Dress/Dress07").
std::string DisplayKey(std::string_view kind, const std::string& itemId);
// The item as worn on the Female rig ("models/items/Female/Dress/Dress07").
std::string WornKey(std::string_view kind, const std::string& itemId);

}  // namespace scenes
