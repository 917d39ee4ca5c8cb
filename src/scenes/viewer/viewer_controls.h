#pragma once
// The viewer's screen: state buttons along the top (idleBtn, walkBtn, poseBtn, sitBtn, winBtn,
// reactBtn), the wardrobe row below them (viewer_wardrobe.h) and one slider a body part at the
// bottom ("Head" ... "Foot"), each acting on every character's current rig. The pose button plays
// the next of `poses` through each rig's own override set.

#include <memory>
#include <vector>

#include "engine/core/object.h"

class Character;

namespace engine {
struct Clip;
}

namespace scenes {
void BuildViewerControls(const std::vector<engine::Ref<Character>>& characters,
                         std::vector<std::shared_ptr<const engine::Clip>> poses);
}  // namespace scenes
