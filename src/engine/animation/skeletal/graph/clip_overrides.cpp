/*
 * Keeps one replacement slot per graph clip, index for index, where null leaves the graph's own
 * clip in place. ApplyOverrides finds slots by clip pointer, not by name, and raises the version.
 * Effective reads a slot and falls back to the graph.
 */
#include "engine/animation/skeletal/graph/clip_overrides.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

ClipOverrides::ClipOverrides(std::shared_ptr<const AnimGraph> graph) : graph_(std::move(graph)) {
  if (!graph_) throw std::invalid_argument("clip overrides need a graph");
  replacements_.resize(graph_->clips.size());
}

// Copies the slots but not the version, which starts at 1 again.
std::shared_ptr<ClipOverrides> ClipOverrides::MakeFrom(const ClipOverrides& base) {
  auto set = std::make_shared<ClipOverrides>(base.graph_);
  set->replacements_ = base.replacements_;
  return set;
}

void ClipOverrides::GetOverrides(std::vector<Pair>& out) const {
  out.clear();
  for (std::size_t i = 0; i < replacements_.size(); ++i) out.emplace_back(graph_->clips[i], replacements_[i]);
}

void ClipOverrides::ApplyOverrides(const std::vector<Pair>& pairs) {
  for (const auto& [source, replacement] : pairs) {
    const int index = graph_->FindClip(source.get());
    if (index < 0) {
      log::Warn("{}: \"{}\" is not a clip of the graph; its override is ignored", graph_->file,
                source ? source->name : std::string("(none)"));
      continue;
    }
    // A null replacement clears the slot; for a source listed twice the later pair wins.
    replacements_[static_cast<std::size_t>(index)] = replacement;
  }
  ++version_;
}

// The index is not checked and must be below the graph's clip count.
const std::shared_ptr<const Clip>& ClipOverrides::Effective(std::size_t index) const {
  return replacements_[index] ? replacements_[index] : graph_->clips[index];
}

}  // namespace engine
