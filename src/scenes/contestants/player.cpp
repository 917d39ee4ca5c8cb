// The player, its camera rig and its two screen entries.
#include "scenes/contestants/player.h"

#include <stdexcept>

#include <fmt/format.h>

#include "character/cam_follow.h"
#include "character/character_so.h"
#include "character/shadow.h"
#include "engine/assets/asset_store.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/rect_transform.h"
#include "salon/player/player_feet.h"
#include "salon/ui/ui_manager.h"
#include "scenes/contestants/player_camera.h"
#include "scenes/contestants/player_keys.h"
#include "scenes/kit/kit.h"
#include "scenes/props/name_tag.h"
#include "scenes/salon/booths.h"
#include "scenes/salon/room_nav.h"

namespace scenes {
namespace {

constexpr float kCapsuleRadius = 0.3f, kCapsuleHeight = 1.8f;
constexpr glm::vec3 kLookAt{0, 1.05f, 0};      // the middle of the body: the camera frames it whole
constexpr glm::vec3 kFollowAt{0, 1.1f, 0};     // the follow target on the rig
constexpr float kFollowPitch = 16;             // the camera looks down on her from behind
constexpr float kFollowDistance = 2.6f;
constexpr float kTallBodyReach = 1.7f;         // the tallest body's distance over the normal one's
constexpr float kPositionDamping = 0.25f, kRotationDamping = 0.15f;
constexpr float kNameTagHeight = 2.2f, kNameTagScale = 0.0026f;
constexpr int kInputSortOrder = 5;  // under the HUD (10): every screen's buttons stay on top
constexpr glm::vec2 kStickAt{40, 200};  // from the bottom left, clear of the banner ad
constexpr float kStickDiameter = 300;
constexpr int kPoseCount = 18;
constexpr glm::vec2 kPoseButton{250, 250};

// A burst of sparkles on each rig, played when she puts something on.
void EquipSparkles(Character& c) {
  for (const auto& entry : c._genderReferences.dicts) {
    GenderReferences* rig = entry ? entry->Value.TryGet() : nullptr;
    if (!rig) continue;
    auto& o = engine::CreateObject("EquipSparkles", &rig->Owner());
    o.GetTransform().SetLocalPosition({0, 1.1f, 0});
    auto& sparkles = o.AddComponent<engine::ParticleSystem>();
    sparkles.emitting = false;
    sparkles.velocity = {0, 1.2f, 0};
    sparkles.velocitySpread = 1.4f;
    sparkles.gravity = {0, -0.8f, 0};
    sparkles.lifetime = 0.9f;
    sparkles.startSize = 0.09f;
    sparkles.startColor = kit::colour::kGold;
    sparkles.endColor = glm::vec4(glm::vec3(kit::colour::kPink), 0);
    for (int k = 0; k < kItemTypeCount; ++k) {
      const auto kind = static_cast<ItemType>(k);
      // The scarf's entry is the effect that runs on its own when a service ends.
      if (kind != ItemType::Scarf && kind != ItemType::Emotion && kind != ItemType::Skin)
        rig->_particleSystems.Add(kind, sparkles);
    }
  }
}

Player& MakePlayerBody(engine::SceneObject& world, const CharacterParts& parts) {
  Character& c = BuildCharacter(world, "Player", true, parts,
                                [](engine::SceneObject& o) -> Character& { return o.AddComponent<Player>(); });
  auto& player = static_cast<Player&>(c);
  engine::SceneObject& o = player.Owner();
  o.SetLayer(kPlayerLayer);
  auto& body = o.AddComponent<engine::RigidBody>();
  body.freeze = engine::kFreezeRotation;
  body.friction = 0;
  auto& capsule = o.AddComponent<engine::CapsuleCollider>();
  capsule.radius = kCapsuleRadius;
  capsule.height = kCapsuleHeight;
  capsule.center = {0, kCapsuleHeight / 2, 0};
  auto& feet = o.AddComponent<PlayerFeet>();
  feet.character = player;
  feet.capsule = capsule;
  auto& look = engine::CreateObject("LookAt", &o);
  look.GetTransform().SetLocalPosition(kLookAt);
  player.lookAt = look;
  auto& shadowObject = engine::CreateObject("Shadow", &o);
  shadowObject.AddComponent<engine::BlobShadow>().radius = 0.4f;
  auto& shadow = shadowObject.AddComponent<Shadow>();
  shadow._collider = capsule;
  player.defaultLayer = kPlayerRayLayers;
  CharacterSO* data = engine::Engine::Get().Assets().LoadData<CharacterSO>("CharacterSO");
  if (!data) throw std::runtime_error("tables/CharacterSO.json could not be read");
  player.characterData = *data;  // the rank titles of her name tag
  player.canvas = AddNameTag(o, player, {kNameTagHeight, kNameTagScale}, "You");
  EquipSparkles(player);
  return player;
}

engine::CameraBrain& SceneCameraBrain() {
  engine::Camera* camera = engine::Engine::Get().GetWorld().FindFirst<engine::Camera>(true);
  if (!camera) {
    auto& o = engine::CreateObject("Main Camera");
    camera = &o.AddComponent<engine::Camera>();
    camera->farPlane = 120;
  }
  // The walkable ground is for the paths only.
  camera->cullingMask &= ~(1u << kNavLayer);
  if (auto* brain = camera->Owner().GetComponent<engine::CameraBrain>()) return *brain;
  return camera->Owner().AddComponent<engine::CameraBrain>();
}

VirtualCamera& FollowCamera(engine::SceneObject& world, const char* name, engine::SceneObject& follow,
                            engine::SceneObject& look, int priority, bool damped) {
  auto& o = engine::CreateObject(name, &world);
  auto& v = o.AddComponent<VirtualCamera>();
  v.priority = priority;
  v.follow = follow;
  v.lookAt = look;
  v.thirdPersonFollow = ThirdPersonFollow{kFollowDistance, glm::vec3(0)};
  if (damped) {
    v.positionDamping = kPositionDamping;
    v.rotationDamping = kRotationDamping;
  }
  return v;
}

// A canvas of its own, drawn and touched under the HUD's. It is a root: the UI maps a point of
// an object through the outermost canvas that holds it, which a canvas nested in the HUD's,
// fitted to the window on its own, would put out of place.
engine::SceneObject& InputPanel(Joystick*& stick, RotateView*& view) {
  engine::SceneObject& panel = engine::CreateObject("InputHandlePanel");
  panel.AddComponent<engine::RectTransform>();
  panel.AddComponent<engine::Canvas>().sortOrder = kInputSortOrder;
  // The room's input area: a clear sheet over the whole screen that takes drags and taps, except
  // where a booth's badge (a world canvas) lies under the finger.
  engine::SceneObject& area = kit::Stretched("roomInput", panel);
  auto& sheet = area.AddComponent<engine::UiImage>();
  sheet.color = glm::vec4(0);
  sheet.passesToWorld = true;
  view = &area.AddComponent<RotateView>();
  kit::StickParts parts = kit::Stick(panel, "Joystick", kStickDiameter);
  kit::Place(parts.object, {0, 0}, kStickAt);
  stick = &parts.object.AddComponent<Joystick>();
  stick->joystickObj = parts.object;
  stick->dragObj = parts.knob;
  stick->boundary = parts.boundary;
  parts.object.AddComponent<PlayerKeys>().stick = *stick;
  return panel;
}

engine::SceneObject& PosePanel(engine::SceneObject& hud, PlayerSwitchPose*& pose) {
  engine::SceneObject& panel = kit::Stretched("PosePanel", hud);
  engine::SceneObject& button = kit::Box("switchPoseBtn", panel, kPoseButton, {1, 0}, {-170, 210});
  kit::ShapeStyle face;
  face.face = kit::colour::kPink;
  face.lip = kit::colour::kPinkLip;
  face.radius = 48;
  engine::Graphic& shape = kit::AddShape(button, face);
  auto& tap = button.AddComponent<engine::Button>();
  engine::SceneObject& glow = kit::Box("glow", button, kPoseButton + glm::vec2(40), {0.5f, 0.5f});
  kit::ShapeStyle halo;
  halo.face = glm::vec4(glm::vec3(kit::colour::kGold), 0.45f);
  halo.radius = 64;
  halo.rim = 0;
  halo.lipHeight = 0;
  kit::AddShape(glow, halo).touchable = false;
  engine::SceneObject& picture = kit::Box("poseImg", button, kPoseButton - glm::vec2(50), {0.5f, 0.55f});
  auto& image = picture.AddComponent<engine::UiImage>();
  image.preserveAspect = true;
  image.touchable = false;
  engine::SceneObject& badge = kit::AdBadge(button, "adsIcon");
  kit::Place(badge, {1, 1}, {10, 10});
  engine::SceneObject& hand = kit::Box("handIcon", button, {150, 150}, {0.2f, 0}, {-40, -90});
  auto& handPicture = hand.AddComponent<engine::UiImage>();
  handPicture.preserveAspect = true;
  handPicture.touchable = false;
  engine::Ref<engine::UiImage> handRef(handPicture);
  engine::Engine::Get().Assets().LoadAsync<engine::Texture>("art/ui/poses/Hand").OnCompleted(
      [handRef](const engine::AssetHandle<engine::Texture>& done) {
        engine::UiImage* drawn = handRef.TryGet();
        if (auto texture = done.Result(); drawn && texture)
          drawn->sprite = engine::Sprite{texture, {0, 0, 1, 1}, glm::vec2(texture->Width(), texture->Height()), {}, "Hand"};
      });
  pose = &panel.AddComponent<PlayerSwitchPose>();
  pose->switchPoseBtn = tap;
  pose->buttonImg = shape;
  pose->poseImg = image;
  pose->adsIcon = badge;
  pose->handIcon = hand;
  pose->effObj = glow;
  return panel;
}

// The pose pictures arrive from the asset store after the build; each is put in its place then.
void LoadPosePictures(PlayerSwitchPose& pose) {
  pose.poseSprite.resize(kPoseCount);
  engine::Ref<PlayerSwitchPose> ref(pose);
  for (int i = 0; i < kPoseCount; ++i) {
    auto handle = engine::Engine::Get().Assets().LoadAsync<engine::Texture>(fmt::format("art/ui/poses/Pose{:02}", i));
    handle.OnCompleted([ref, i](const engine::AssetHandle<engine::Texture>& done) {
      PlayerSwitchPose* p = ref.TryGet();
      auto texture = done.Result();
      if (!p || !texture) return;
      engine::Sprite& s = p->poseSprite[static_cast<std::size_t>(i)];
      s.texture = texture;
      s.size = glm::vec2(texture->Width(), texture->Height());
      s.name = fmt::format("Pose{:02}", i);
      p->UpdatePicture();
    });
  }
}

}  // namespace

PlayerRig BuildPlayer(engine::SceneObject& world, engine::SceneObject& hud, UIManager& ui, const CharacterParts& parts) {
  Player& player = MakePlayerBody(world, parts);

  auto& rotation = engine::CreateObject("playerRotation", &world);
  rotation.AddComponent<FollowPosition>().target = player.Owner();
  auto& follow = engine::CreateObject("camFlPlayer", &rotation);
  follow.GetTransform().SetLocalPosition(kFollowAt);
  follow.GetTransform().SetLocalEulerAngles({kFollowPitch, 0, 0});
  player.rotationView = rotation;

  engine::SceneObject& look = *player.lookAt;
  VirtualCamera& cam = FollowCamera(world, "cam", follow, look, kFollowPriority, true);
  VirtualCamera& noDamping = FollowCamera(world, "camNoDamping", follow, look, kNoDampingRestPriority, false);
  cam.Owner().AddComponent<KeepCameraInRoom>();
  noDamping.Owner().AddComponent<KeepCameraInRoom>();
  auto& camFollow = player.Owner().AddComponent<CamFollow>();
  camFollow._camera = cam;
  // A taller body is framed from further back, in proportion to the framing of a normal one.
  camFollow.minDistance = kFollowDistance;
  camFollow.maxDistance = kFollowDistance * kTallBodyReach;
  camFollow._headCameraPos = engine::CreateObject("headCameraPos", &player.Owner());
  player._camFollow = camFollow;
  auto& cameras = rotation.AddComponent<PlayerCameras>();
  cameras.cam = cam;
  cameras.camNoDamping = noDamping;
  cameras.camFlPlayer = follow;
  cameras.lookAt = look;
  cameras.follow = *cam.thirdPersonFollow;
  engine::CameraBrain& brain = SceneCameraBrain();

  Joystick* stick = nullptr;
  RotateView* view = nullptr;
  engine::SceneObject& input = InputPanel(stick, view);
  view->camRotation = rotation;
  view->layer = kDisplayItemLayers;
  player.joystick = *stick;
  PlayerSwitchPose* pose = nullptr;
  engine::SceneObject& posePanel = PosePanel(hud, pose);
  pose->player = player;
  LoadPosePictures(*pose);
  posePanel.SetActive(false);

  ui.UI.Add(UIType::InputHandlePanel, {input, {}, {}, {}, {}});
  ui.UI.Add(UIType::PosePanel, {posePanel, {}, {}, {}, {}});
  return {player, rotation, follow, cam, noDamping, cameras, brain, *stick, *view, *pose, input, posePanel};
}

}  // namespace scenes
