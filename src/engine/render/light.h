#pragma once
// The one directional light and the settings of the look. The light shines along its object's
// forward (+z). With no light in the scene, a light from above-front-left is assumed.
//
// Shading: lit = smoothstep(-.25, .65, N.L) * occlusion; colour = albedo * mix(shadow, light, lit),
// plus a faint rim along the silhouette and one highlight whose size and strength follow gloss.
// Shadows are the lilac `shadowColor`, never grey.

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace engine {

class DirectionalLight : public Component {
 public:
  glm::vec3 color{1, 1, 1};
  float intensity = 1;
};

struct LightingSettings {
  glm::vec3 shadowColor{0.74f, 0.62f, 0.8f};
  glm::vec3 rimColor{1.0f, 0.94f, 1.0f};
  glm::vec3 defaultDirection{0.35f, -0.6f, 0.7f};  // used when there is no light
  float highlight = 0.45f;  // strength of the highlight at gloss 1
};

}  // namespace engine
