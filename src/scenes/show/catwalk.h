#pragma once
// The catwalk at kCatwalkCentre: a show hall with a stage across the back where the contestants
// wait in a row, a raised runway toward -z with a cross bar at its end, the audience seated down
// both sides, stage lights and flowers; the catwalk camera's paths and the contestants' floor
// markers; the partner figure on the bar's left arm. Main thread; build inside the scene's build.
//
// Fills: catwalkStage (the place's root), waitPos (6; contestants face (0, 180, 0)), transferPos,
// startPoint, endPoint (start to end is the 9 s walk at the strut's speed), outPoint (the exit on
// the bar's right arm), catWalkStartPos (the overview as the stage appears), catwalkCamPos (the
// anchor the paths move), partnerSpot. In `cameras`: camPos (= catwalkCamPos), camPaths (the walk
// tracked from the front, then three-quarter, the hold at the end of the runway, the walk out),
// shadows / shadowPos (a marker per contestant list position, hidden, resting at its waiting
// spot), shadowMap (entry 0: the runway's height). `cameras.cam` is the caller's: the object of
// the virtual camera the anchor carries (its turn is what each path sets); it is left as it is.
// `partner` is the partner figure when `partnerParts` is given (see partner.h), else null.

#include "scenes/places/places.h"

class DemonstrationCameraSystem;
class MaleCharacter;

namespace scenes {

struct DollParts;

CatwalkPlace BuildCatwalk(engine::SceneObject& world, DemonstrationCameraSystem& cameras, MaleCharacter*& partner,
                          const DollParts* partnerParts = nullptr);

}  // namespace scenes
