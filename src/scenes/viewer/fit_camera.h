#pragma once
// Keeps the viewer's characters in the picture as their bodies grow: each late frame the camera
// eases back and up in proportion to the tallest character's height over its unaltered height,
// and never closer than where it was placed.

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>

#include "character/character.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace scenes {

class FitCamera : public engine::Component {
 public:
  static constexpr float kRestHeight = 2.0f;  // an unaltered character, hair and heels allowed
  static constexpr float kEase = 6;           // a second, of the way left
  glm::vec3 eye{0}, lookAt{0};                // for characters of the rest height
  std::vector<engine::Ref<Character>> characters;

  void OnLateFrame() override {
    float tallest = kRestHeight;
    for (const auto& ref : characters) {
      Character* c = ref.TryGet();
      GenderReferences* rig = c ? c->CurrentGenderReferences() : nullptr;
      engine::SkinnedMeshRenderer* body = rig ? rig->FullBodySkinnedMesh() : nullptr;
      if (body) tallest = std::max(tallest, body->WorldBounds().max.y + 0.15f);
    }
    const float want = tallest / kRestHeight;
    scale_ += (want - scale_) * std::min(1.f, kEase * engine::Time().Delta());
    auto& t = Owner().GetTransform();
    t.SetPosition(eye * scale_);
    t.LookAt(lookAt * scale_);
  }

 private:
  float scale_ = 1;
};

}  // namespace scenes
