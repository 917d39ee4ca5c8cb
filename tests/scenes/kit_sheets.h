#pragma once
// What the kit test draws: a contact sheet of every widget, and the two study screens (the
// salon's HUD and the results) built from the kit, each on a plain salon-coloured backdrop.

#include <vector>

#include "engine/scene/scene_object.h"
#include "scenes/kit/kit.h"

// A place on screen that must show a colour: at `fraction` of `object`'s rect, `offset` away.
struct ColourProbe {
  const char* what;
  engine::SceneObject* object;
  glm::vec2 fraction;
  glm::vec2 offset;
  glm::vec4 colour;
};

struct Sheet {
  engine::SceneObject* root = nullptr;
  std::vector<engine::SceneObject*> widgets;  // which must not overlap one another
  std::vector<ColourProbe> probes;
};

// Stripes of the salon's wall, so that see-through parts show something.
void Backdrop(engine::SceneObject& canvasRoot);
Sheet ContactSheet(engine::SceneObject& canvasRoot);
Sheet HudScreen(engine::SceneObject& canvasRoot);
Sheet ResultsScreen(engine::SceneObject& canvasRoot);
