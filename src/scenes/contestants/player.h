#pragma once
// The player as the game scene holds it: the contestant with its body, the stick that walks it,
// the camera rig that follows it (turned by drags on the room's input area), and the pose button
// of the catwalk. The round wires what is returned into its driver. Main thread; call inside the
// scene's build.
//
// Fills, besides the objects returned: the UIManager entries InputHandlePanel (the stick and the
// room's input area, under every other screen) and PosePanel (the pose button); the player's
// name tag (her rank title from table "CharacterSO"); a CameraBrain on the scene's camera (a "Main
// Camera" is made when there is none), which stops drawing the walkable ground's layer.
// Throws std::runtime_error when table "CharacterSO" cannot be read.

#include "engine/cameras/camera_brain.h"
#include "salon/camera/rotate_view.h"
#include "salon/camera/virtual_camera.h"
#include "salon/player/joystick.h"
#include "salon/player/player_cameras.h"
#include "salon/player/player.h"
#include "salon/player/player_switch_pose.h"
#include "scenes/props/character_rig.h"

class UIManager;

namespace scenes {

// Object layers the player's camera ray and taps use.
inline constexpr int kPlayerLayer = 8;  // the player's own colliders, which its ray skips
inline constexpr std::uint32_t kPlayerRayLayers = ~(1u << kPlayerLayer);

inline constexpr int kFollowPriority = 10;  // between the no-damping camera's 9 and 11
inline constexpr int kNoDampingRestPriority = 9;

struct PlayerRig {
  Player& player;
  engine::SceneObject& playerRotation;  // turned by drags and by the round
  engine::SceneObject& camFlPlayer;     // the cameras' follow target
  VirtualCamera& cam;                   // damped follow
  VirtualCamera& camNoDamping;          // the same shot, for cuts
  PlayerCameras& cameras;               // holds a camera on a map point, and gives it back to her
  engine::CameraBrain& brain;
  Joystick& joystick;
  RotateView& rotateView;
  PlayerSwitchPose& switchPose;
  engine::SceneObject& inputPanel;  // InputHandlePanel
  engine::SceneObject& posePanel;   // PosePanel
};

PlayerRig BuildPlayer(engine::SceneObject& world, engine::SceneObject& hud, UIManager& ui, const CharacterParts& parts);

}  // namespace scenes
