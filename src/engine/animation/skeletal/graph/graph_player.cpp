/*
 * Plays a graph as a row of layers, one per state entered, with the newest last and fading in over
 * the older ones. Advance takes at most one transition, moves the fade on, then lets every layer
 * add its clips, root motion and events to the report. Layer time counts passes of the state, not
 * seconds. Reset must come first, and the graph must outlive its use here because only a pointer
 * is kept.
 */
#include "engine/animation/skeletal/graph/graph_player.h"

#include "engine/animation/skeletal/clip/clip_sample.h"

namespace engine {

void GraphPlayer::Reset(const AnimGraph& graph, Report& report) {
  graph_ = &graph;
  params_.clear();
  for (const AnimParameter& p : graph.parameters) params_.push_back(p.initial);
  int widest = 1;
  for (const AnimState& s : graph.states) widest = std::max(widest, s.leafCount);
  // Sized for the widest state, so AdvanceLayer can view a part of it for any state without
  // growing it.
  leafWeights_.assign(static_cast<std::size_t>(widest), 0.f);
  report.playing.clear();
  report.playing.reserve(static_cast<std::size_t>(widest * kMaxLayers));
  report.events.clear();
  report.events.reserve(16);
  layers_[0] = {graph.start, 0, 1, true};
  count_ = 1;
  fade_ = 0;
  elapsed_ = 0;
}

// The older layers share what the newest leaves over. Start weights 0.75 and 0.25 with the fade at
// 0.4 give 0.45, 0.15 and 0.4, which still sum to 1.
float GraphPlayer::WeightOf(int layer) const {
  const float in = FadeIn();
  return layer == count_ - 1 ? in : layers_[layer].startWeight * (1 - in);
}

// Sums because a state left and entered again during a fade can be on several layers.
float GraphPlayer::StateWeight(int state) const {
  float w = 0;
  for (int i = 0; i < count_; ++i)
    if (layers_[i].state == state) w += WeightOf(i);
  return w;
}

void GraphPlayer::Play(int state, float fade) {
  if (fade <= 0) {
    layers_[0] = {state, 0, 1, true};
    count_ = 1;
    fade_ = 0;
    return;
  }
  // Freezes the current mix as the start of the new fade. This must precede the changes to count_
  // and the fade, which WeightOf depends on.
  for (int i = 0; i < count_; ++i) layers_[i].startWeight = WeightOf(i);
  if (count_ == kMaxLayers) {  // drop the weakest to make room
    int weakest = 0;
    for (int i = 1; i < count_; ++i)
      if (layers_[i].startWeight < layers_[weakest].startWeight) weakest = i;
    const float left = 1 - layers_[weakest].startWeight;
    for (int i = weakest; i + 1 < count_; ++i) layers_[i] = layers_[i + 1];
    --count_;
    // Scales the rest back to a sum of 1: dropping 0.1 from 0.6, 0.3 and 0.1 leaves about 0.67 and
    // 0.33.
    for (int i = 0; i < count_; ++i) layers_[i].startWeight = left > 0 ? layers_[i].startWeight / left : 1.f / count_;
  }
  layers_[count_++] = {state, 0, 0, true};
  fade_ = fade;
  elapsed_ = 0;
}

// Above and Below are strict, so a float equal to the value satisfies neither. With no conditions
// the exit time alone decides.
bool GraphPlayer::Holds(const Transition& t) const {
  if (t.exitTime >= 0 && CurrentTime() < t.exitTime) return false;
  for (const Condition& c : t.when) {
    const float v = params_[static_cast<std::size_t>(c.param)];
    const bool ok = c.op == Condition::Op::IsTrue    ? v != 0
                    : c.op == Condition::Op::IsFalse ? v == 0
                    : c.op == Condition::Op::Above   ? v > c.value
                                                     : v < c.value;
    if (!ok) return false;
  }
  return true;
}

void GraphPlayer::TakeTransitions() {
  const int current = CurrentState();
  const Transition* taken = nullptr;
  for (int pass = 0; pass < 2 && !taken; ++pass)  // any state first, then the current one
    for (const Transition& t : graph_->transitions) {
      // Only any-state transitions skip the current state; one that names it as both source and
      // target restarts it.
      const bool fromHere = pass == 0 ? t.from < 0 && t.to != current : t.from == current;
      if (fromHere && Holds(t)) {
        taken = &t;
        break;
      }
    }
  if (!taken) return;
  // Only the taken transition's triggers are used up; others stay set for later frames.
  for (const Condition& c : taken->when)
    if (graph_->parameters[static_cast<std::size_t>(c.param)].type == ParamType::Trigger)
      params_[static_cast<std::size_t>(c.param)] = 0;
  Play(taken->to, taken->fade);
}

void GraphPlayer::AdvanceLayer(int index, float dt, std::span<const Clip* const> clips, Report& report) {
  Layer& layer = layers_[index];
  const AnimState& state = graph_->states[static_cast<std::size_t>(layer.state)];
  const std::span<float> weights(leafWeights_.data(), static_cast<std::size_t>(state.leafCount));
  StateLeafWeights(*graph_, state, params_, weights);
  const auto clipOf = [&](std::size_t leaf) {
    return graph_->leaves[static_cast<std::size_t>(state.firstLeaf) + leaf];
  };
  double length = 0;  // the weighted mean of the leaves' lengths
  std::size_t heaviest = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    length += weights[i] * clips[static_cast<std::size_t>(clipOf(i))]->length;
    if (weights[i] > weights[heaviest]) heaviest = i;
  }
  const double from = layer.time;
  // Dividing by the mean length turns seconds into passes. Equal weights on clips of 1 s and 2 s
  // give 1.5 s, so 0.3 s at speed 1 adds 0.2 passes: 0.2 s of one clip and 0.4 s of the other, in
  // step.
  layer.time += dt * state.speed / length;
  const float layerWeight = WeightOf(index);
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    const int clipIndex = clipOf(i);
    const Clip& clip = *clips[static_cast<std::size_t>(clipIndex)];
    const Playing p{clipIndex, from * clip.length, layer.time * clip.length, layerWeight * weights[i]};
    if (p.weight > 0) report.playing.push_back(p);
    report.rootDelta += p.weight * RootDelta(clip, p.from, p.to);
    // Events come from the heaviest leaf of the newest layer alone, so blended clips do not each
    // report their own. On a tie the first leaf wins.
    if (index == count_ - 1 && i == heaviest)
      ForEachEventPassed(clip, p.from, p.to, layer.fresh,
                         [&](const ClipEvent& e) { report.events.push_back({&clip, &e, layer.state}); });
  }
  // A fresh layer includes events exactly at its start time; later steps exclude theirs, as the
  // step before reported them.
  layer.fresh = false;
}

void GraphPlayer::Advance(float dt, std::span<const Clip* const> clips, Report& report) {
  report.playing.clear();
  report.events.clear();
  report.rootDelta = glm::vec3(0);
  // Runs before the layers advance, so a state entered now already plays dt of this frame.
  TakeTransitions();
  elapsed_ += dt;
  // Once the fade is complete the older layers weigh nothing, so the newest moves to the front
  // with its time intact.
  if (FadeIn() >= 1 && count_ > 1) {
    layers_[0] = layers_[count_ - 1];
    count_ = 1;
  }
  for (int i = 0; i < count_; ++i) AdvanceLayer(i, dt, clips, report);
}

}  // namespace engine
