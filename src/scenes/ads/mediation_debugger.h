#pragma once
// The mediation debugger: a panel listing every ad unit the mediation SDK has seen, one row each
// with its provider, format, unit and state, scrolling when they do not fit, closed by its
// close button (debuggerClose). Main thread.

#include <vector>

#include "engine/scene/scene_object.h"
#include "platform/local/house_screens.h"

namespace scenes::ads {

// The panel, named "MediationDebugger", under `canvas`, already showing.
engine::SceneObject& BuildMediationDebugger(engine::SceneObject& canvas, const std::vector<platform::local::DebuggerRow>& rows);

}  // namespace scenes::ads
