#pragma once
// AnimGraph: an animation graph as loaded, shared by every animator that plays it. Parameters
// (bool, float, trigger), states that play a clip or a blend tree, and transitions between them.
//
// Blend trees are 1D: a node blends its children by one float parameter against each child's
// threshold `at` (ascending): at or below the first threshold the first child has it all, at or
// above the last the last, and between two neighbours the weight goes linearly from one to the
// other. A child is a clip or another node, so a 2D blend is a tree of 1D ones (the walk: walk
// variant, then step size). The clips below a state are its leaves, consecutive in `leaves`.
// Leaves of one state play in step: each at the same fraction of its own length, the state's
// length being the weighted mean of theirs.
//
// Transitions: from a state or from any state (from = -1; never into the state already playing),
// when every condition holds and, if it has one, the state has played `exitTime` of its length
// (in passes: 0.9 is near the end of the first pass, 2 the end of the second). A condition is
// a bool being true or false, a float above or below a value, or a trigger being set (used up
// when its transition is taken). Each frame the any-state transitions are tried first, then the
// playing state's, each in file order; the first that holds is taken, cross-fading over `fade`.
//
// The file format is described in anim_graph_file.h. Immutable once loaded.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeletal/clip/clip.h"

namespace engine {

enum class ParamType { Bool, Float, Trigger };

struct AnimParameter {
  std::string name;
  ParamType type = ParamType::Float;
  float initial = 0;  // bools and triggers: 0 or 1
};

struct BlendChild {
  float at = 0;
  int leaf = -1;  // into AnimGraph::leaves, or
  int node = -1;  // into AnimGraph::nodes
};

struct BlendNode {
  int param = 0;
  std::vector<BlendChild> children;  // by ascending `at`
};

struct AnimState {
  std::string name;
  int node = -1;  // the blend tree; -1: the state plays its one leaf
  int firstLeaf = 0, leafCount = 1;
  float speed = 1;
};

struct Condition {
  enum class Op { IsTrue, IsFalse, Above, Below };
  int param = 0;
  Op op = Op::IsTrue;
  float value = 0;
};

struct Transition {
  int from = -1;  // -1: any state
  int to = 0;
  std::vector<Condition> when;
  float fade = 0;       // seconds
  float exitTime = -1;  // passes of the source state; -1: none
};

struct AnimGraph {
  std::string file;
  std::vector<AnimParameter> parameters;
  std::vector<std::shared_ptr<const Clip>> clips;  // each once, in the order first named
  std::vector<int> leaves;                         // the clip of each leaf
  std::vector<BlendNode> nodes;
  std::vector<AnimState> states;
  std::vector<Transition> transitions;
  int start = 0;
  bool rootMotion = false;  // the root motion an animator starts with when given this graph

  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  int FindClip(const Clip* clip) const;
};

// The weight of each of the state's leaves for parameter values `params` (one per parameter);
// `out` has the state's leafCount entries, which sum to 1.
void StateLeafWeights(const AnimGraph& graph, const AnimState& state, std::span<const float> params,
                      std::span<float> out);

}  // namespace engine
