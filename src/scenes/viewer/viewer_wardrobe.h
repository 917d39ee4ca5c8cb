#pragma once
// The viewer's wardrobe row, acting through each Character as the game does: kindBtn picks the
// item kind, prevBtn / nextBtn put on the kind's previous / next item (the one worn before goes
// off), colourBtn recolours it with the next palette colour, genderBtn moves every character to
// its next gender, undressBtn takes everything off. itemLabel names what was put on last.

#include <vector>

#include "engine/core/object.h"

class Character;
namespace engine {
class SceneObject;
}

namespace scenes {
void BuildViewerWardrobe(engine::SceneObject& screen, std::vector<engine::Ref<Character>> characters);
}  // namespace scenes
