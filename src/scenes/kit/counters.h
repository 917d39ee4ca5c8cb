#pragma once
// The HUD's read-outs. None of them catches touches, so the game under them still gets them.
//
//   CounterPill  an icon disc ("coin", "star") overlapping the left end of a plum pill with a
//                white number: the gold and star counters.
//   PriceTag     the same with a coin, smaller: what a thing costs.
//   TimerPill    a pink pill with big outlined text ("02:41").
//   LabelChip    a paper pill with plum text ("Garden Party"), as wide as its text.
// Each is a UI object named `name`, centred in `parent` until placed (see Place).

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "scenes/kit/icons.h"

namespace scenes::kit {

struct Counter {
  engine::SceneObject& object;
  engine::Text& value;
  IconGraphic& icon;
};
Counter CounterPill(engine::SceneObject& parent, std::string name, std::string icon, std::string value);
Counter PriceTag(engine::SceneObject& parent, std::string name, std::string price);

struct Label {
  engine::SceneObject& object;
  engine::Text& text;
};
Label TimerPill(engine::SceneObject& parent, std::string name, std::string text);
Label LabelChip(engine::SceneObject& parent, std::string name, std::string text);
// Changes a chip's text and fits its width to it.
void SetChipText(const Label& chip, std::string text);

}  // namespace scenes::kit
