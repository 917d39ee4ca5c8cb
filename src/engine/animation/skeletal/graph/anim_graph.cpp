/*
 * Splits a state's blend weight among its leaves and looks up graph entries by linear search, with
 * -1 for no match. StateLeafWeights clears the output and starts AddNode at the tree's root with
 * weight 1. AddNode then recurses, passing each child its share, until the shares land on leaves.
 */
#include "engine/animation/skeletal/graph/anim_graph.h"

#include <algorithm>

namespace engine {
namespace {

void AddNode(const AnimGraph& graph, int node, float weight, std::span<const float> params, int firstLeaf,
             std::span<float> out) {
  const BlendNode& n = graph.nodes[static_cast<std::size_t>(node)];
  const float x = params[static_cast<std::size_t>(n.param)];
  const auto& c = n.children;
  // The two neighbours that share the weight: i gets (1 - s), i + 1 gets s.
  std::size_t i = 0;
  float s = 0;
  // Testing the last threshold first keeps the search below in range, since c[i + 1] then always
  // exists. Thresholds 0, 1, 3 with x = 2 give i = 1 and s = 0.5.
  if (x >= c.back().at) {
    i = c.size() - 1;
  } else if (x > c.front().at) {
    while (x >= c[i + 1].at) ++i;
    s = (x - c[i].at) / (c[i + 1].at - c[i].at);
  }
  const auto give = [&](const BlendChild& child, float w) {
    if (w <= 0) return;
    // Leaf indices count across the whole graph, while out covers one state only.
    if (child.leaf >= 0) out[static_cast<std::size_t>(child.leaf - firstLeaf)] += w;
    else AddNode(graph, child.node, w, params, firstLeaf, out);
  };
  give(c[i], weight * (1 - s));
  if (s > 0) give(c[i + 1], weight * s);
}

}  // namespace

int AnimGraph::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimGraph::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimGraph::FindClip(const Clip* clip) const {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i].get() == clip) return static_cast<int>(i);
  return -1;
}

void StateLeafWeights(const AnimGraph& graph, const AnimState& state, std::span<const float> params,
                      std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.f);
  if (state.node < 0) {
    out[0] = 1;
    return;
  }
  AddNode(graph, state.node, 1, params, state.firstLeaf, out);
}

}  // namespace engine
