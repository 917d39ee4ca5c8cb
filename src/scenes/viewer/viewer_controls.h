#pragma once
// The viewer's screen: state buttons along the top (idleBtn, walkBtn, poseBtn, sitBtn, winBtn,
// reactBtn) and one slider a body part at the bottom ("Head" ... "Foot"), each acting on every
// doll. The pose button plays the next of `poses` through each doll's own override set.

#include <memory>
#include <vector>

#include "scenes/props/doll_rig.h"

namespace engine {
struct Clip;
}

namespace scenes {
void BuildViewerControls(const std::vector<DollRig>& dolls, std::vector<std::shared_ptr<const engine::Clip>> poses);
}  // namespace scenes
