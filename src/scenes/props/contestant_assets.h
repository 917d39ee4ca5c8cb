#pragma once
// What every contestant is built from: the three rig models, the doll graph, the skeleton table,
// the body ranges and the character table. Add the keys to a scene's preload, then make the parts
// once the preload is in. Main thread.

#include "scenes/preload.h"
#include "scenes/props/character_rig.h"

namespace scenes {

void AddContestantAssets(Preload& preload);
// Throws std::runtime_error naming the file when a table is missing or wrong.
CharacterParts MakeContestantParts(const Preload& preload);

}  // namespace scenes
