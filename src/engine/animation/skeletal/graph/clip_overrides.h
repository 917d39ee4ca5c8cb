#pragma once
// ClipOverrides: a set of clip replacements over one graph, which several animators can share
// (give each the same shared_ptr: Animator::SetController). An animator given the set plays, in
// place of each of the graph's clips, that clip's replacement when it has one. A change made
// through ApplyOverrides reaches every animator holding the set at its next update, without
// touching their states, times or parameters.
//
// The pairs are (source clip of the graph, replacement or null for none), one per clip of the
// graph in the graph's order. GetOverrides fills them in; ApplyOverrides takes pairs back (all or
// some, in any order) and sets the replacement of each source named. A source that is not a clip
// of the graph is ignored with a warning. A replacement plays at its own length, events and root
// channel; it need not move the same joints as its source. Main thread only.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/animation/skeletal/graph/anim_graph.h"

namespace engine {

class ClipOverrides {
 public:
  using Pair = std::pair<std::shared_ptr<const Clip>, std::shared_ptr<const Clip>>;

  explicit ClipOverrides(std::shared_ptr<const AnimGraph> graph);
  // A set over the same graph that starts with `base`'s replacements.
  static std::shared_ptr<ClipOverrides> MakeFrom(const ClipOverrides& base);

  const std::shared_ptr<const AnimGraph>& Graph() const { return graph_; }
  void GetOverrides(std::vector<Pair>& out) const;
  void ApplyOverrides(const std::vector<Pair>& pairs);
  // The clip that plays for the graph's clip `index`.
  const std::shared_ptr<const Clip>& Effective(std::size_t index) const;
  // Bumped by every ApplyOverrides; animators compare it to see a change.
  std::uint64_t Version() const { return version_; }

 private:
  std::shared_ptr<const AnimGraph> graph_;
  std::vector<std::shared_ptr<const Clip>> replacements_;  // by graph clip; null: none
  std::uint64_t version_ = 1;
};

}  // namespace engine
