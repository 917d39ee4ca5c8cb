#pragma once
// The house banner and MRec: views that sit over the game while it plays. A banner is 320 x 50
// points and an MRec 300 x 250, where 320 points span the screen's width; each is one button
// (a touch anywhere reports a click) in the creative's colours, marked "Ad".
//
// A view is built for the canvas's width at the time; FitAdView keeps it to the width when the
// screen changes. Main thread.

#include <functional>

#include "engine/scene/scene_object.h"
#include "platform/local/house_screens.h"

namespace scenes::ads {

inline constexpr float kPointsAcross = 320;  // points that span the screen's width

// A view named "Banner" or "MRec" (any other format is drawn as an MRec) under `canvas`.
engine::SceneObject& BuildAdView(engine::SceneObject& canvas, platform::local::HouseAdFormat format,
                                 const platform::local::HouseCreative& creative, platform::local::ViewPlace place,
                                 std::function<void()> onClicked);
// Scales a view so that kPointsAcross points span `canvasWidth`.
void FitAdView(engine::SceneObject& view, float canvasWidth);

}  // namespace scenes::ads
