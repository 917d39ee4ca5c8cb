// The show hall: stage, runway, audience, lights, and the points, cameras and markers.
#include "scenes/show/catwalk.h"

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "salon/camera/demonstration_camera_system.h"
#include "salon/player/male_character.h"
#include "scenes/show/catwalk_audience.h"
#include "scenes/show/catwalk_cameras.h"
#include "scenes/show/catwalk_layout.h"
#include "scenes/show/lettering.h"
#include "scenes/show/partner.h"
#include "scenes/show/show_decor.h"
#include "scenes/show/show_points.h"

namespace scenes {
namespace {

using namespace show;
using namespace show::catwalk;

// A collider with no shape of its own, placed in the stage's space. The drawn platform is added
// separately, so when one moves the other has to follow.
void Solid(engine::SceneObject& stage, const char* name, glm::vec3 centre, glm::vec3 size) {
  auto& block = engine::CreateObject(name, &stage);
  block.GetTransform().SetLocalPosition(centre);
  block.AddComponent<engine::BoxCollider>().size = size;
}

// The hall's carpet with a lighter aisle down each side of the runway.
void Floor(engine::SceneObject& stage) {
  ShapeBatch floor;
  const float width = kHallRight - kHallLeft, depth = kHallBack - kHallFront;
  floor.Card(At({0, 0, (kHallFront + kHallBack) / 2}, {90, 0, 0}), {width, depth}, Hex(0xc7a6f0));
  // The aisles lie 0.004 above the carpet so that the two flat faces do not flicker through each
  // other. Each spans 0.9 to 1.8 from the middle: 1.35 plus or minus half of 0.9.
  for (float side : {-1.f, 1.f})
    floor.Card(At({side * 1.35f, 0.004f, (kHallFront + kStageFront) / 2}, {90, 0, 0}), {0.9f, kStageFront - kHallFront}, Hex(0xe2cdff));
  AddBatch(stage, "Floor", floor, {0.1f, 0.2f});
  // One unit thick and centred at -0.5, so its top is exactly the floor's y = 0.
  Solid(stage, "FloorBody", {0, -0.5f, (kHallFront + kHallBack) / 2}, {width, 1, depth});
}

// The stage, the runway and its cross bar, with a gold lip and footlights; the lacquered strip
// down the runway is its own glossy draw.
void Platforms(engine::SceneObject& stage, ShapeBatch& solid, ShapeBatch& glow) {
  // The runway goes toward -z, so kStageFront > kBarNear > kBarFar; the lengths and depths below
  // are positive only in that order.
  const float runwayLength = kStageFront - kBarNear;
  const glm::vec3 stageCentre(0, kStageTop / 2, (kStageFront + kStageBack) / 2);
  const glm::vec3 stageSize(2 * kStageHalfWidth, kStageTop, kStageBack - kStageFront);
  const glm::vec3 runwayCentre(0, kStageTop / 2, (kStageFront + kBarNear) / 2), runwaySize(2 * kRunwayHalfWidth, kStageTop, runwayLength);
  const glm::vec3 barCentre((kBarLeft + kBarRight) / 2, kStageTop / 2, (kBarNear + kBarFar) / 2);
  const glm::vec3 barSize(kBarRight - kBarLeft, kStageTop, kBarNear - kBarFar);
  const Rgba side = Hex(0xff7fb0), top = Hex(0xfff0f6);
  // Each platform is three stacked boxes. The side body stops 0.04 below the nominal top, the gold
  // slab fills those 0.04 and reaches 0.02 past the edges, and the top sheet stands 0.003 above
  // the slab and 0.03 in from the edges, which leaves a gold rim 0.05 wide. The colliders keep the
  // nominal size, so the walking height is kStageTop.
  for (const auto& [centre, size] : {std::pair{stageCentre, stageSize}, std::pair{runwayCentre, runwaySize}, std::pair{barCentre, barSize}}) {
    solid.Box(At(centre - glm::vec3(0, 0.02f, 0)), size - glm::vec3(0, 0.04f, 0), side);
    solid.Box(At(centre + glm::vec3(0, size.y / 2 - 0.02f, 0)), glm::vec3(size.x + 0.04f, 0.04f, size.z + 0.04f), tone::kGold);
    solid.Box(At(centre + glm::vec3(0, size.y / 2 + 0.001f, 0)), glm::vec3(size.x - 0.06f, 0.004f, size.z - 0.06f), top);
  }
  Solid(stage, "StageBody", stageCentre, stageSize);
  Solid(stage, "RunwayBody", runwayCentre, runwaySize);
  Solid(stage, "BarBody", barCentre, barSize);
  // Footlights down both edges of the runway.
  for (float x : {-kRunwayHalfWidth - 0.03f, kRunwayHalfWidth + 0.03f})
    Bulbs(solid, glow, {x, kStageTop - 0.12f, kStageFront - 0.2f}, {x, kStageTop - 0.12f, kBarNear + 0.15f}, 12, 0.045f);
  ShapeBatch strip;
  // Layered above the 0.003 of the runway's top sheet: the strip ends at 0.010 and the white line
  // at 0.013, so their upper faces never share a height. Both run from the stage front to 0.4
  // short of the bar's far edge.
  strip.Box(At({0, kStageTop + 0.006f, (kStageFront + kBarFar) / 2 + 0.2f}), {0.9f, 0.008f, kStageFront - kBarFar - 0.4f}, Hex(0xffc2dc));
  strip.Box(At({0, kStageTop + 0.011f, (kStageFront + kBarFar) / 2 + 0.2f}), {0.08f, 0.004f, kStageFront - kBarFar - 0.4f}, tone::kWhite);
  AddBatch(stage, "RunwayGloss", strip, {0.95f, 0.5f});
}

// Curtains behind the stage, the arch over it with bulbs and the title, the side walls, the
// ceiling and the exit screen on the bar's right arm.
void Hall(engine::SceneObject& stage, ShapeBatch& solid, ShapeBatch& glow) {
  const float midZ = (kHallFront + kHallBack) / 2, depth = kHallBack - kHallFront;
  // The 34 pleats stand 0.34 apart, from x = -5.6 to 5.62. Each is 0.38 across, so neighbours
  // overlap by 0.04 and no gap opens between them.
  for (int i = 0; i < 34; ++i) {
    const float x = -5.6f + static_cast<float>(i) * 0.34f;
    solid.Cylinder(At({x, kStageTop, kStageBack + 0.25f}), 0.19f, 0.19f, kHallTop - kStageTop, i % 2 ? Hex(0xd9427f) : Hex(0xf0589a), 8, true);
  }
  // Both walls are mirrored from kHallRight, so the left one meets the floor's edge only while
  // kHallLeft is -kHallRight. The inner face is at kHallRight itself: the centre is 0.1 further
  // out and the wall 0.2 thick.
  for (float side : {-1.f, 1.f}) {
    solid.Box(At({side * (kHallRight + 0.1f), kHallTop / 2, midZ}), {0.2f, kHallTop, depth}, Hex(0x9c6ade));
    solid.Box(At({side * (kHallRight - 0.02f), 0.5f, midZ}), {0.06f, 1.0f, depth}, Hex(0x7b49c7));
    // The arch's pillars, wrapped in bulbs.
    const float px = side * 4.7f;
    solid.Box(At({px, kHallTop / 2, kStageFront + 0.35f}), {0.5f, kHallTop, 0.5f}, tone::kViolet);
    Bulbs(solid, glow, {px - side * 0.27f, 0.7f, kStageFront + 0.09f}, {px - side * 0.27f, 4.6f, kStageFront + 0.09f}, 9);
    // Sparkles scattered on the side walls.
    for (int k = 0; k < 10; ++k) {
      // Stepping by 0.618 and keeping the fraction spreads the heights between 2.4 and 4.0 without
      // an obvious pattern: k = 1 gives 2.4 + 1.6 * 0.618 = 3.39, k = 2 gives 2.4 + 1.6 * 0.236 =
      // 2.78. Both walls get the same ten points.
      const float z = kHallFront + 1 + static_cast<float>(k) * 1.55f, y = 2.4f + 1.6f * std::fmod(static_cast<float>(k) * 0.618f, 1.f);
      glow.Ellipsoid(At({side * (kHallRight - 0.05f), y, z}), glm::vec3(0.09f), Hex(0x7a5a30), 3, 6);
      solid.Ellipsoid(At({side * (kHallRight - 0.02f), y, z}), glm::vec3(0.045f), tone::kBulb, 3, 5);
    }
  }
  solid.Box(At({0, kHallTop / 2, kHallBack + 0.1f}), {kHallRight - kHallLeft, kHallTop, 0.2f}, Hex(0x9c6ade));
  solid.Box(At({0, kHallTop / 2, kHallFront - 0.1f}), {kHallRight - kHallLeft, kHallTop, 0.2f}, Hex(0x9c6ade));
  solid.Box(At({0, kHallTop + 0.1f, midZ}), {kHallRight - kHallLeft, 0.2f, depth}, Hex(0x4b2466));
  // The lintel with the title.
  const glm::vec3 lintel(0, 4.85f, kStageFront + 0.35f);
  solid.Box(At(lintel), {9.9f, 1.25f, 0.5f}, tone::kViolet);
  solid.Box(At(lintel - glm::vec3(0, 0, 0.02f)), {10.1f, 0.12f, 0.52f} , tone::kGold);
  Bulbs(solid, glow, lintel + glm::vec3(-4.6f, -0.52f, -0.27f), lintel + glm::vec3(4.6f, -0.52f, -0.27f), 21);
  SignStyle title;
  title.colour = {1, 0.82f, 0.25f, 1};
  title.outline = 0.1f;
  Lettering(stage, "Title", "Strut", lintel + glm::vec3(0, 0.07f, -0.27f), {0, 0, 0}, 1.0f, 5, title);
  // The exit: a pleated screen on a gold frame in front of the bar's right arm.
  const float screenZ = kBarFar - 0.08f, left = kOut.x - 0.7f, right = kBarRight + 0.1f;
  // Pleats of radius 0.11 every 0.2 overlap slightly. Those less than 0.3 from an end are gold, on
  // the left the ones at 0 and 0.2. The screen starts 0.7 to the left of kOut.x, so it covers the
  // out point as seen from -z.
  for (float x = left; x < right; x += 0.2f)
    solid.Cylinder(At({x, kStageTop, screenZ}), 0.11f, 0.11f, 2.55f, x - left < 0.3f || right - x < 0.3f ? tone::kGold : Hex(0xff8fbf), 6, true);
  solid.Box(At({(left + right) / 2, kStageTop + 2.6f, screenZ}), {right - left + 0.3f, 0.14f, 0.26f}, tone::kGold);
}

// Trusses over the runway holding lamps aimed at it, flowers at the runway's feet.
void Lights(ShapeBatch& solid, ShapeBatch& glow) {
  const float trussY = kHallTop - 0.6f;
  for (float x : {-1.6f, 1.6f}) {
    solid.Cylinder(At({x, trussY, kStageFront}, {90, 0, 0}), 0.05f, 0.05f, kStageFront - kBarFar + 1, Hex(0xd9d2e6), 6, true);
    for (float z = kStageFront - 0.6f; z > kBarFar; z -= 1.8f) {
      const glm::vec3 lamp(x, trussY - 0.12f, z), target(0, kStageTop, z - 0.4f);
      const glm::vec3 d = target - lamp;
      // The roll turns the lamp's local -y toward the runway's middle. For a lamp at x = 1.6 with
      // a drop of 4.8, atan2(-1.6, 4.8) is about -18 degrees; the lamp at -1.6 gets the opposite
      // sign.
      const float roll = glm::degrees(std::atan2(d.x, -d.y));
      Spotlight(solid, glow, At(lamp, {0, 0, roll}), glm::length(d), 0.55f);
    }
  }
  // Stops before kBarNear, since beyond it the cross bar spreads out where the flowers would
  // stand.
  for (float z = kStageFront - 0.8f; z > kBarNear; z -= 1.3f)
    for (float side : {-1.f, 1.f})
      Flowers(solid, At({side * (kRunwayHalfWidth + 0.32f), 0, z}), z > -1 ? tone::kPink : tone::kGold, 0.62f);
  for (float x : {-4.f, -2.6f, 2.6f, 4.f}) Flowers(solid, At({x, 0, kStageFront - 0.3f}), tone::kPink, 0.5f);
}

}  // namespace

CatwalkPlace BuildCatwalk(engine::SceneObject& world, DemonstrationCameraSystem& cameras, MaleCharacter*& partner,
                          const DollParts* partnerParts) {
  CatwalkPlace place;
  engine::SceneObject& stage = engine::CreateObject("CatwalkStage", &world);
  stage.GetTransform().SetLocalPosition(kCatwalkCentre);
  place.catwalkStage = stage;

  Floor(stage);
  // Filled piece by piece by the builders below; the AddBatch calls come after the last of them so
  // that each batch holds all its shapes. The glow is kept apart because it is drawn additively.
  ShapeBatch solid, glow, crowd;
  Platforms(stage, solid, glow);
  Hall(stage, solid, glow);
  Lights(solid, glow);
  Audience(crowd);
  AddBatch(stage, "Hall", solid, {0.25f, 0.2f});
  AddBatch(stage, "Audience", crowd, {0.35f, 0.3f});
  AddBatch(stage, "Glow", glow, {.additive = true});

  engine::SceneObject& points = engine::CreateObject("Points", &stage);
  for (std::size_t i = 0; i < kWait.size(); ++i)
    place.waitPos.push_back(MakePoint(points, "WaitPos" + std::to_string(i), kWait[i], {0, 180, 0}));
  place.transferPos = MakePoint(points, "TransferPos", kTransfer, {0, 180, 0});
  place.startPoint = MakePoint(points, "StartPoint", kStart, {0, 180, 0});
  place.endPoint = MakePoint(points, "EndPoint", kEnd, {0, 180, 0});
  place.outPoint = MakePoint(points, "OutPoint", kOut, {0, 90, 0});
  place.catWalkStartPos = MakePoint(points, "CatWalkStartPos", {-0.4f, 3.6f, kHallFront + 1.0f});
  // LookAt takes a world point, while the points are placed in the stage's space. Adding
  // kCatwalkCentre converts between the two only as long as `world` itself sits unturned at the
  // origin.
  place.catWalkStartPos->GetTransform().LookAt(kCatwalkCentre + glm::vec3(0, 1.1f, -0.5f));
  place.catwalkCamPos = MakePoint(points, "CatwalkCamPos", kStart + glm::vec3(0, 1.2f, -1.2f));
  // Facing the walker at the end of the runway, turned a little toward the camera there.
  place.partnerSpot = MakePoint(points, "PartnerSpot", kPartner, {0, 118, 0});

  cameras.camPos = place.catwalkCamPos;
  CatwalkCameraPaths(points, cameras);
  FloorMarkers(stage, points, cameras);
  // Needs partnerSpot, set above. The caller's pointer is overwritten in either case, so a null
  // `partnerParts` clears it.
  partner = partnerParts ? &BuildPartner(*place.partnerSpot, *partnerParts) : nullptr;
  return place;
}

}  // namespace scenes
