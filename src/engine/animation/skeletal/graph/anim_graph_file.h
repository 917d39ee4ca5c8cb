#pragma once
// The animation graph file (JSON, "<name>.graph.json"):
//
//   {
//     "parameters": {"bMove": false, "fIdle": 0, "tWave": "trigger"},   a bool, a float, a trigger
//     "start": "Idle",                          optional; the first state by default
//     "rootMotion": false,                      optional
//     "states": [
//       {"name": "Sit", "clip": "Doll_Sit", "speed": 1},                 speed is optional
//       {"name": "Idle", "blend": {"by": "fIdle", "children": [
//         {"at": 0, "clip": "Doll_Idle_0"},
//         {"at": 1, "blend": {"by": "fStep", "children": [..]}}]}}     a child may blend again
//     ],
//     "transitions": [
//       {"from": "*", "to": "Sit", "when": ["bSit", "!bWin"], "fade": 0.25},
//       {"from": "Wave", "to": "Idle", "when": ["fIdle > 0.5"], "exitTime": 1, "fade": 0.3}
//     ]
//   }
//
// "from": "*" is any state. A condition is "name" (a bool is true, or a trigger is set), "!name"
// (a bool is false), or "name > value" / "name < value" (a float). "fade" is seconds (default
// 0); "exitTime" is optional. Thresholds of a blend rise strictly. A transition needs a condition
// or an exit time.
//
// ParseAnimGraph asks `clips` for each clip name once. It throws json::Error naming `file`, the
// key path and the reason: bad JSON, a member of the wrong type or unknown, a missing name,
// clip or state, a name used twice, an unknown parameter or one of the wrong type for its use,
// a clip that `clips` cannot give (its reason, which names the clip's file, is kept).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/skeletal/graph/anim_graph.h"

namespace engine {

// Gives the clip of a name, or throws std::exception whose what() says why.
using ClipResolver = std::function<std::shared_ptr<const Clip>(const std::string& name)>;

std::shared_ptr<AnimGraph> ParseAnimGraph(std::string_view text, const std::string& file, const ClipResolver& clips);

}  // namespace engine
