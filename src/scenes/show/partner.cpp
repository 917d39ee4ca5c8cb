/*
 * Puts together the male figure at the end of the runway: a doll with hair, plus tear and heart
 * emitters whose textures are computed here. The rig and graph must be queued by AddPartnerAssets
 * and loaded before MakePartnerParts fetches them from the same Preload. BuildPartner then makes
 * the doll from those parts and hands its animator and both emitters to the MaleCharacter it
 * returns.
 */
#include "scenes/show/partner.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/skeletal/animator.h"
#include "engine/animation/skeletal/graph/anim_graph.h"
#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "salon/player/male_character.h"
#include "scenes/preload.h"

namespace scenes {
namespace {

constexpr const char* kRig = "models/rigs/Male";
constexpr const char* kGraph = "clips/Male.graph";
constexpr const char* kHair = "models/items/Male/Hair/Hair02";  // a soft quiff
constexpr const char* kHairPoint = "Attach_Hair";
constexpr glm::vec3 kEyes{0, 1.7f, 0.26f};   // in the figure's frame (a doll about 2 tall), clear of the hands
constexpr glm::vec3 kAbove{0, 2.05f, 0.05f};

// A small heart, white with soft edges (the particles tint it).
std::shared_ptr<engine::Texture> HeartTexture() {
  constexpr int kSize = 32;
  engine::Image image{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 255)};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // The heart curve (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, rows from the top.
      const float u = (static_cast<float>(x) + 0.5f) / kSize * 2.6f - 1.3f;
      const float v = 1.25f - (static_cast<float>(y) + 0.5f) / kSize * 2.6f;
      const float f = std::pow(u * u + v * v - 1, 3.f) - u * u * v * v * v;
      // On the curve f is 0 and alpha 0.5; it reaches 1 at f = -1/12 and 0 at f = 1/12, which
      // makes the soft edge.
      const float alpha = std::clamp(0.5f - f * 6, 0.f, 1.f);
      image.Pixel(x, y)[3] = static_cast<std::uint8_t>(alpha * 255);
    }
  return std::make_shared<engine::Texture>(std::move(image), "Heart");
}

// A tear: round below, pointed above, with a crisp edge (the particles tint it).
std::shared_ptr<engine::Texture> DropTexture() {
  constexpr int kSize = 32;
  engine::Image image{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 255)};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
      const float v = 1 - (static_cast<float>(y) + 0.5f) / kSize * 2;
      // A circle of radius 0.5 around (0, -0.3). The wedge below starts at v = -0.3 with the same
      // half width, 0.5, and narrows to nothing at v = 0.9, so the two join without a step.
      const float round = 0.5f - std::hypot(u, v + 0.3f);
      const float point = v > -0.3f ? 0.5f * (0.9f - v) / 1.2f - std::abs(u) : -1.f;
      const float inside = std::max(round, point);
      // The edge fades over 1/24 of a unit, less than one pixel's 1/16.
      image.Pixel(x, y)[3] = static_cast<std::uint8_t>(std::clamp(0.5f + inside * 24, 0.f, 1.f) * 255);
    }
  return std::make_shared<engine::Texture>(std::move(image), "Tear");
}

// The emitter starts switched off, so the figure shows neither tears nor hearts until something
// sets emitting.
engine::ParticleSystem& Effect(engine::SceneObject& figure, const char* name, glm::vec3 at) {
  engine::SceneObject& holder = engine::CreateObject(name, &figure);
  holder.GetTransform().SetLocalPosition(at);
  auto& p = holder.AddComponent<engine::ParticleSystem>();
  p.emitting = false;
  p.additive = false;
  return p;
}

}  // namespace

void AddPartnerAssets(Preload& preload) {
  preload.Add<engine::Model>(kRig);
  preload.Add<engine::AnimGraph>(kGraph);
  preload.Add<engine::Model>(kHair);
}

DollParts MakePartnerParts(const Preload& preload, const DollParts& contestant) {
  // Starts from the contestant's parts so that every field not replaced below carries over. The
  // overrides and shared path data are cleared rather than inherited along with her rig.
  DollParts parts = contestant;
  parts.model = preload.Get<engine::Model>(kRig);
  parts.graph = preload.Get<engine::AnimGraph>(kGraph);
  parts.overrides = nullptr;
  parts.sharedPaths = nullptr;
  parts.sharedOffset = nullptr;
  return parts;
}

MaleCharacter& BuildPartner(engine::SceneObject& spot, const DollParts& parts) {
  engine::SceneObject& figure = engine::CreateObject("Partner", &spot);
  DollRig rig = BuildDoll(figure, "PartnerDoll", GenderType::Male, parts);
  // The rig faces -z as loaded: turned about, it faces the spot's forward.
  rig.object->GetTransform().SetLocalEulerAngles({0, 180, 0});
  // A rig without this attachment point simply leaves the figure without hair.
  if (engine::SceneObject* point = rig.object->FindNamed(kHairPoint)) {
    const engine::Ref<engine::SceneObject> at(*point);
    engine::Engine::Get().Assets().LoadAsync<engine::Model>(kHair).OnCompleted(figure, [at](const auto& load) {
      const auto hair = load.Result();
      if (!hair) {
        engine::log::Error("Partner: {} could not be loaded: {}", kHair, load.Error());
        return;
      }
      // The load may finish after this function has returned, so the point is held by a Ref and
      // looked up again; if it has gone, no hair is made.
      if (engine::SceneObject* p = at.TryGet()) engine::InstantiateModel(*hair, p);
    });
  }
  auto& male = figure.AddComponent<MaleCharacter>();
  male.anim = *rig.animator;

  engine::ParticleSystem& tears = Effect(figure, "Tears", kEyes);
  tears.texture = DropTexture();
  tears.rate = 22;
  tears.lifetime = 0.9f;
  tears.lifetimeSpread = 0.15f;
  // Particles fly in world space: their launch is turned the way the figure faces.
  const glm::quat facing = figure.GetTransform().Rotation();
  // The facing is read once, here, so the spot must already have its final turn. The half turn
  // given to the rig is on a child and does not enter into it.
  tears.velocity = facing * glm::vec3(0, 0.35f, 0.45f);  // a little spurt forward, then down
  tears.velocitySpread = 0.45f;
  // From launch speed and gravity alone, a tear rises for about 0.11 s and ends its 0.9 s roughly
  // 0.98 below the eyes.
  tears.gravity = {0, -3.2f, 0};
  tears.startSize = 0.1f;
  tears.endSize = 0.07f;
  tears.startColor = {0.2f, 0.55f, 1, 1};
  tears.endColor = {0.35f, 0.7f, 1, 0.1f};
  male.cry = tears;

  engine::ParticleSystem& hearts = Effect(figure, "Hearts", kAbove);
  hearts.texture = HeartTexture();
  hearts.rate = 9;
  hearts.lifetime = 1.8f;
  hearts.velocity = facing * glm::vec3(0, 0.75f, 0.15f);
  hearts.velocitySpread = 0.55f;
  // The slight upward pull keeps hearts climbing: about 1.5 units over their 1.8 s, before spread.
  hearts.gravity = {0, 0.1f, 0};
  hearts.startSize = 0.16f;
  hearts.endSize = 0.09f;
  hearts.startColor = {1, 0.37f, 0.62f, 1};
  hearts.endColor = {1, 0.82f, 0.25f, 0};
  male.happy = hearts;

  return male;
}

}  // namespace scenes
