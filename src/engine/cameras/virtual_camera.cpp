/*
 * Works out a shot in a fixed order, each stage using the ones before: the wanted place, the
 * damped place, the facing from there, and last the field of view that frames the group. The
 * result goes both onto the object and into the stored state. The object's placement is read back
 * at the next step as the start of the damping, so code that moves the object also moves that
 * start.
 */
#include "engine/cameras/virtual_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/cameras/camera_registry.h"
#include "engine/cameras/camera_target_group.h"
#include "engine/cameras/dolly_track.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

// An object's aim point: its group's centre when it holds a group with members, else itself.
glm::vec3 PointOf(const SceneObject& o) {
  if (const auto* group = o.GetComponent<CameraTargetGroup>())
    if (const auto bounds = group->Bounds()) return bounds->centre;
  return o.GetTransform().Position();
}

glm::quat Facing(const glm::vec3& from, const glm::vec3& to, const glm::quat& otherwise) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  if (length < kTiny) return otherwise;
  const glm::vec3 forward = d / length;
  // Looking almost straight up or down, world up is nearly parallel to forward and gives no usable
  // sideways axis, so the forward of the fallback rotation stands in.
  const glm::vec3 up = std::abs(forward.y) > 0.9999f ? otherwise * glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  return glm::quatLookAtLH(forward, up);
}

// The tangent of the half angle of the narrower side of a frame of vertical field `fov`.
float NarrowTangent(float fov, float aspect) {
  const float tv = std::tan(glm::radians(fov) * 0.5f);
  return aspect < 1 ? tv * aspect : tv;
}

}  // namespace

VirtualCamera::~VirtualCamera() {
  // The registry holds plain pointers, so none may stay behind after destruction; a camera already
  // removed by OnDisabled is simply not found.
  if (registry_) registry_->Remove(*this);
}

void VirtualCamera::OnEnabled() {
  if (!registry_) registry_ = detail::CameraRegistry::ForCurrentEngine();
  registry_->Add(*this);
  stamp_ = registry_->NextStamp();
  snap_ = true;
}

void VirtualCamera::OnDisabled() {
  if (registry_) registry_->Remove(*this);
}

const CameraTargetGroup* VirtualCamera::FramedGroup() const {
  for (const SceneObject* o : {lookAt.TryGet(), follow.TryGet()})
    if (o) return o->GetComponent<CameraTargetGroup>();
  return nullptr;
}

void VirtualCamera::Step(float dt) {
  Transform& t = GetTransform();
  const glm::vec3 position = t.Position();
  const glm::quat rotation = t.Rotation();
  const SceneObject* followed = follow.TryGet();
  const SceneObject* looked = lookAt.TryGet();

  glm::vec3 aim = position;
  if (followed) {
    const glm::vec3 point = PointOf(*followed);
    if (const DollyTrack* track = dolly.TryGet()) {
      aim = track->Nearest(point).value_or(position) + followOffset;
      if (levelWithTarget) aim.y = point.y + followOffset.y;
    } else if (const auto& stage = thirdPersonFollow) {
      aim = point + followed->GetTransform().Rotation() * (stage->shoulder - glm::vec3(0, 0, stage->cameraDistance));
    } else {
      aim = point + followOffset;
    }
  }
  const CameraTargetGroup* group = framing ? FramedGroup() : nullptr;
  const auto bounds = group ? group->Bounds() : std::nullopt;
  if (bounds && framing->mode == FramingMode::MoveBack) {
    // Back off along the line of sight until the group's sphere fits the frame.
    const float tangent = (1 - std::clamp(framing->padding, 0.f, 0.95f)) * NarrowTangent(fieldOfView, framing->aspect);
    // The view cone just touches the sphere when its tip is radius / sin(half angle) from the
    // centre: a tangent of 0.75 has a sine of 0.6, so a radius of 3 needs 5 units.
    const float needed = bounds->radius / std::sin(std::atan(tangent));
    const glm::vec3 back = aim - bounds->centre;
    const float now = glm::length(back);
    const glm::vec3 away = now > kTiny ? back / now : rotation * glm::vec3(0, 0, -1);
    // Taking the larger distance means a camera already far enough back is not drawn closer.
    aim = bounds->centre + away * std::max(now, needed);
  }

  const float share = snap_ ? 1 : DampingShare(positionDamping, dt);
  const glm::vec3 placed = share >= 1 ? aim : glm::mix(position, aim, share);
  glm::quat facing = rotation;
  // Measured from the damped place rather than the wanted one, so the look suits where the camera
  // really stands this step.
  if (looked) facing = Facing(placed, PointOf(*looked), rotation);
  else if (followed && thirdPersonFollow) facing = followed->GetTransform().Rotation();
  const float turnShare = snap_ ? 1 : DampingShare(rotationDamping, dt);
  glm::quat turned = facing;
  if (turnShare < 1) turned = glm::normalize(glm::slerp(rotation, glm::dot(rotation, facing) < 0 ? -facing : facing, turnShare));

  float fov = fieldOfView;
  if (bounds && framing->mode == FramingMode::Zoom) {
    // The cone from the camera that holds the sphere, widened by how far off-centre it lies.
    const glm::vec3 toCentre = bounds->centre - placed;
    const float distance = glm::length(toCentre);
    // The cap keeps the tangent below finite, and is also the answer when the camera is inside the
    // sphere, where radius / distance would leave the range of asin.
    float half = glm::radians(89.f);
    if (distance > bounds->radius) {
      const float off = distance > kTiny ? std::acos(std::clamp(glm::dot(toCentre / distance, turned * glm::vec3(0, 0, 1)), -1.f, 1.f)) : 0.f;
      // A radius of 5 dead ahead at distance 10 gives 30 degrees, hence a field of 60 for a square
      // picture without padding.
      half = std::min(half, off + std::asin(bounds->radius / distance));
    }
    const float narrow = std::tan(half) / (1 - std::clamp(framing->padding, 0.f, 0.95f));
    // In a portrait picture the narrow side is the width: at aspect 0.5 the vertical tangent must
    // be twice the narrow one.
    const float vertical = framing->aspect < 1 ? narrow / framing->aspect : narrow;
    fov = std::clamp(glm::degrees(2 * std::atan(vertical)), framing->minFieldOfView, framing->maxFieldOfView);
  }

  t.SetPosition(placed);
  t.SetRotation(turned);
  state_ = {placed, turned, fov};
  snap_ = false;
}

}  // namespace engine
