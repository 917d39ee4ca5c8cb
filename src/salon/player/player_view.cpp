// The camera ray: walls between the player's head and the camera turn see-through, and the
// mannequins of booths in the way hide.
#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/animation/skeletal/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/scene/scene_object.h"
#include "salon/booths/booth.h"
#include "salon/map/switch_transparent_material.h"
#include "salon/player/player.h"

namespace {
// The ray starts one unit above the player's transform position, not at the position itself.
constexpr glm::vec3 kHeadRise{0, 1, 0};
constexpr float kTooClose = 0.00001f;
constexpr const char* kBoothTag = "Booth";
}  // namespace

void Player::OnFrame() {
  CameraRay();
  PoseWindow();
}

// She may change pose from the moment she strikes her first pose at the end of the runway until
// she walks off; the pose button waits for this.
void Player::PoseWindow() {
  const engine::Animator* anim = Anim();
  if (!anim || canMove) {
    canSwicthPose = false;
    return;
  }
  // The window latches: bPose opens it, and after bPose drops it stays open while bMove is false.
  // With both false the previous answer stands, so true stays true and false stays false.
  canSwicthPose = anim->GetBool("bPose") || (canSwicthPose && !anim->GetBool("bMove"));
}

// walls and wallObjects_ run in parallel: entry i of one belongs to entry i of the other, so they
// must grow together. The key is the object that was hit, while the wall component may sit on one
// of its parents.
SwitchTransparentMaterial* Player::WallOf(const engine::SceneObject& g) const {
  for (std::size_t i = 0; i < walls.size(); ++i)
    if (wallObjects_[i].TryGet() == &g) return walls[i].TryGet();
  return nullptr;
}

// Misses are cached too, as an empty Ref, so an object without a booth is searched once. The
// trigger zones use the same cache.
Booth* Player::BoothOf(engine::SceneObject& g) {
  if (auto found = boothDict.find(&g); found != boothDict.end()) return found->second.TryGet();
  Booth* booth = g.GetComponentInParent<Booth>();
  boothDict[&g] = booth ? engine::Ref<Booth>(*booth) : engine::Ref<Booth>();
  return booth;
}

void Player::CameraRay() {
  const engine::SceneObject* camera = cam.TryGet();
  if (!camera) return;
  const glm::vec3 origin = Owner().GetTransform().Position() + kHeadRise;
  const glm::vec3 to = camera->GetTransform().Position();
  const glm::vec3 toward = to - origin;
  const float gap = glm::length(toward);
  // A camera practically at the head gives a zero direction instead of a division by a length near
  // zero.
  const glm::vec3 direction = gap < kTooClose ? glm::vec3(0) : toward / gap;
  const engine::SceneObject* look = lookAt.TryGet();
  // The reach is the distance from lookAt to the camera, although the ray starts at the head;
  // without lookAt it is the full gap between head and camera.
  const float length = glm::distance(look ? look->GetTransform().Position() : origin, to);
  const std::vector<engine::PhysicsHit> hits = engine::RaycastAll(origin, direction, length, defaultLayer);

  if (hits.empty()) {
    // Walls get their own material back only here, all at once, when the ray meets nothing. While
    // it still hits something, walls it has already left stay see-through.
    if (currentWall.TryGet() || wallShown_) {
      for (auto& wall : walls)
        if (SwitchTransparentMaterial* s = wall.TryGet()) s->SetOriginalMaterial();
      currentWall = {};
      wallShown_ = false;
    }
    for (auto& booth : booths)
      if (Booth* b = booth.TryGet()) b->ShowMannequin();
    return;
  }

  std::vector<engine::Ref<Booth>> inWay;
  for (const engine::PhysicsHit& hit : hits) {
    engine::SceneObject& g = hit.collider->Owner();
    if (&g != currentWall.TryGet()) {
      const bool known = WallOf(g) ||
                         std::any_of(isNotSTM.begin(), isNotSTM.end(), [&](const auto& r) { return r.TryGet() == &g; });
      if (!known) {
        if (auto* s = g.GetComponentInParent<SwitchTransparentMaterial>()) {
          s->SetTransparentMaterial();
          walls.emplace_back(*s);
          wallObjects_.emplace_back(g);
        } else {
          // Remembered so that later frames skip the parent search for this object.
          isNotSTM.emplace_back(g);
        }
      }
      if (SwitchTransparentMaterial* s = WallOf(g)) {
        s->SetTransparentMaterial();
        wallShown_ = true;
      }
      // Ends up as the last hit that was handled, so a ray resting on one object does not switch
      // its material again each frame.
      currentWall = g;
    }
    if (g.Tag() == kBoothTag)
      if (Booth* booth = BoothOf(g)) {
        booth->HideMannequin();
        inWay.emplace_back(*booth);
      }
  }
  // Booths hidden by the previous ray but absent from this one reappear; the new list then becomes
  // the one to compare with next time.
  for (auto& booth : booths) {
    Booth* b = booth.TryGet();
    if (b && std::none_of(inWay.begin(), inWay.end(), [&](const auto& r) { return r.TryGet() == b; })) b->ShowMannequin();
  }
  booths = std::move(inWay);
}
