#pragma once
// The catwalk camera's paths and the floor markers, set on the DemonstrationCameraSystem.
//
// The walker is kept large at the round's wide lenses (115 while walking, 100 at the end): the
// camera runs a little over a metre ahead of her at her own speed, turns to three-quarters for
// the second half, holds on the end of the runway for the poses (the partner figure in frame),
// and follows her out. The chain lasts exactly as long as one turn on the catwalk. Apart from the
// chain, revealPath holds a wide shot of the hall for the winner's announcement.

#include "scenes/places/places.h"

class DemonstrationCameraSystem;

namespace scenes::show {

void CatwalkCameraPaths(engine::SceneObject& points, DemonstrationCameraSystem& cameras);
// One marker per contestant: a see-through pink disc with a ring, hidden, resting beside `waitPos`.
void FloorMarkers(engine::SceneObject& stage, engine::SceneObject& points, DemonstrationCameraSystem& cameras);

}  // namespace scenes::show
