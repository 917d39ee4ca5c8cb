#pragma once
// GraphPlayer: one run of a graph: parameter values, the playing states and their cross-fade.
// It decides what plays and when; it neither samples poses nor touches scene objects (the
// Animator does both with what Advance reports).
//
// Layers. The newest layer is the current state. Starting a fade adds a layer whose weight rises
// linearly from 0 to 1 over the fade, while the layers before it keep the weights they had when
// it began, scaled by what it leaves; when the fade ends only the newest stays. A fade that begins
// during another stacks on it, so nothing jumps; at most kMaxLayers play at once, and the weakest
// older layer is dropped to make room (its share goes to the others). Every layer's time runs on while it fades out.
//
// Advance(dt): first the transitions (anim_graph.h) are tried against the current state as it
// was, then every layer's time and the fade move on by dt. It reports each leaf clip playing with
// its weight (the weights of one Advance sum to 1) and the play-time span it covered, the root
// channel's change blended by the same weights, and the events passed, which come from the
// current state only and, in a blend, from its heaviest leaf only, once per pass (see
// ForEachEventPassed); a state's first Advance includes events at time 0.
//
// No call allocates after Reset, except that a frame passing more events than ever before grows
// the event list. Main thread, or any one thread at a time.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/skeletal/graph/anim_graph.h"

namespace engine {

class GraphPlayer {
 public:
  static constexpr int kMaxLayers = 4;

  struct Playing {
    int clip;          // into the graph's clips
    double from, to;   // play seconds of this clip covered by the Advance
    float weight;
  };
  struct Fired {
    const Clip* clip;
    const ClipEvent* event;
    int state;
  };
  struct Report {
    std::vector<Playing> playing;
    std::vector<Fired> events;
    glm::vec3 rootDelta{0};
  };

  // Starts `graph` at its start state with its initial parameter values. `report` is sized here
  // for every Advance of this graph.
  void Reset(const AnimGraph& graph, Report& report);
  const AnimGraph* Graph() const { return graph_; }

  std::span<float> Params() { return params_; }
  std::span<const float> Params() const { return params_; }

  // Cross-fades to `state` over `fade` seconds (at once when 0), from time 0.
  void Play(int state, float fade);
  // `clips` holds the clip that plays for each of the graph's clips (its override, or itself).
  void Advance(float dt, std::span<const Clip* const> clips, Report& report);

  int CurrentState() const { return layers_[count_ - 1].state; }
  // The current state's time in passes (1.5: halfway through its second pass).
  double CurrentTime() const { return layers_[count_ - 1].time; }
  // The total weight of the layers playing `state` this frame.
  float StateWeight(int state) const;

 private:
  struct Layer {
    int state = 0;
    double time = 0;  // in passes of the state
    float startWeight = 1;
    bool fresh = true;
  };
  float FadeIn() const { return fade_ <= 0 ? 1.f : std::min(1.f, static_cast<float>(elapsed_ / fade_)); }
  float WeightOf(int layer) const;
  bool Holds(const Transition& t) const;
  void TakeTransitions();
  void AdvanceLayer(int layer, float dt, std::span<const Clip* const> clips, Report& report);

  const AnimGraph* graph_ = nullptr;
  std::vector<float> params_;
  std::vector<float> leafWeights_;
  Layer layers_[kMaxLayers];
  int count_ = 1;
  float fade_ = 0;
  double elapsed_ = 0;
};

}  // namespace engine
