#pragma once
// VirtualCamera: a shot the real camera can take. It computes, each camera step, where a camera
// should stand and look, and writes that onto its own object's placement (so with nothing to
// follow or look at, the shot is simply that object, which code may move or tween). The brain
// (camera_brain.h) moves the real camera after the live virtual camera, blending between them.
//
// Where it stands:
//   - no `follow`: where its object is;
//   - on a `dolly` track: at the track point nearest the followed point, plus `followOffset`;
//     with `levelWithTarget`, at the followed point's height plus the offset's;
//   - with a `thirdPersonFollow` stage: `cameraDistance` behind the followed object along its
//     forward, with `shoulder` in the followed object's frame;
//   - otherwise at the followed point plus `followOffset` (world axes).
// Where it looks: at the look-at point when there is one; else, in third person, the way the
// followed object faces; else the way its object faces.
// A followed or looked-at object that holds a CameraTargetGroup stands for the group's centre,
// and `framing` (when set) keeps the whole group in view. Position and rotation close on these
// aims with damping (DampingShare): smooth, never overshooting. The first step after the camera
// is enabled, and the one after Snap(), take the aims at once.
//
// Live: the active, enabled virtual camera of highest `priority`; among equals, the one enabled
// last. Its steps run in game time, or in real time with `realTime` set. Main thread.

#include <memory>
#include <optional>

#include "engine/cameras/camera_state.h"
#include "engine/scene/component.h"

namespace engine {

class CameraTargetGroup;
class DollyTrack;
class SceneObject;
namespace detail {
class CameraRegistry;
}

class VirtualCamera : public Component {
 public:
  struct ThirdPersonFollow {
    float cameraDistance = 4;
    glm::vec3 shoulder{0};
  };
  enum class FramingMode { Zoom, MoveBack };
  // Keeps a whole target group in view: Zoom widens the field of view (within its bounds),
  // MoveBack keeps the field of view and backs the camera off along its line of sight. `padding`
  // is the share of the frame's half height and half width left free round the group.
  struct Framing {
    FramingMode mode = FramingMode::Zoom;
    float padding = 0.1f;
    float minFieldOfView = 10, maxFieldOfView = 120;
    // The width over height of the picture the shot is framed for (a portrait phone by default).
    float aspect = 1080.f / 1920.f;
  };

  int priority = 10;
  float fieldOfView = 60;  // degrees, vertical
  Ref<SceneObject> follow, lookAt;
  glm::vec3 followOffset{0};
  std::optional<ThirdPersonFollow> thirdPersonFollow;
  Ref<DollyTrack> dolly;
  bool levelWithTarget = false;
  std::optional<Framing> framing;
  float positionDamping = 0;  // seconds; 0 follows at once
  float rotationDamping = 0;
  // The blend the brain uses when this camera goes live; the brain's own when empty.
  std::optional<CameraBlend> blendIn;
  bool realTime = false;

  ~VirtualCamera() override;
  void OnEnabled() override;
  void OnDisabled() override;

  // The shot as of the last camera step (its object's placement and the field of view it framed).
  const CameraState& State() const { return state_; }
  // The next step takes its aims at once, without damping (after a teleport).
  void Snap() { snap_ = true; }
  // Rises each time a camera is enabled: among cameras of equal priority the highest is live.
  std::uint64_t Stamp() const { return stamp_; }

  // One camera step of `dt` seconds (the engine's camera phase calls it).
  void Step(float dt);

 private:
  const CameraTargetGroup* FramedGroup() const;

  CameraState state_;
  bool snap_ = true;
  std::uint64_t stamp_ = 0;
  std::shared_ptr<detail::CameraRegistry> registry_;
  friend class detail::CameraRegistry;
};

}  // namespace engine
