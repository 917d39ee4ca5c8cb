// The animator's parameters, states by name, and the start of a new graph.
#include <algorithm>

#include "engine/animation/skeletal/animator.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Feeds the warning in Parameter. Any type other than Bool and Float prints as "trigger", so a new
// ParamType needs its own case here.
const char* TypeName(ParamType t) {
  return t == ParamType::Bool ? "bool" : t == ParamType::Float ? "float" : "trigger";
}

// The last value set for `name` before any controller, or 0.
float Early(const std::vector<std::pair<std::string, float>>& early, std::string_view name) {
  // The setters append without replacing, so a name may occur several times; searching from the
  // back finds the newest. After values 1 and then 2, this gives 2.
  for (auto it = early.rbegin(); it != early.rend(); ++it)
    if (it->first == name) return it->second;
  return 0;
}

}  // namespace

void Animator::StartGraph(std::shared_ptr<const AnimGraph> graph) {
  // Keep the values of parameters that the new graph also has, with the same type.
  std::vector<std::pair<std::string, float>> kept = std::move(early_);
  early_.clear();
  // Reads the old values by graph index, so it has to run before graph_ is replaced and player_ is
  // reset. A trigger still set is not carried over.
  if (graph_)
    for (std::size_t i = 0; i < graph_->parameters.size(); ++i)
      if (graph_->parameters[i].type != ParamType::Trigger)
        kept.emplace_back(graph_->parameters[i].name, player_.Params()[i]);
  const std::shared_ptr<const AnimGraph> old = graph_;
  graph_ = std::move(graph);
  if (!graph_) return;
  player_.Reset(*graph_, report_);
  applyRootMotion = graph_->rootMotion;
  // Runs after Reset so that nothing it sets up replaces the kept values. Later entries overwrite
  // earlier ones of the same name, so the newest early value wins here too.
  for (const auto& [name, value] : kept) {
    const int now = graph_->FindParameter(name);
    if (now < 0) continue;
    // This is -1 when no graph was set before; there is then no old type to compare, and the name
    // alone decides.
    const int before = old ? old->FindParameter(name) : -1;
    if (before >= 0 && old->parameters[static_cast<std::size_t>(before)].type !=
                           graph_->parameters[static_cast<std::size_t>(now)].type)
      continue;
    player_.Params()[static_cast<std::size_t>(now)] = value;
  }
}

// The result indexes both graph_->parameters and player_.Params(). graph_ must be set. A name
// enters warned_ at its first failure, so a call repeated every frame logs once.
int Animator::Parameter(std::string_view name, std::initializer_list<ParamType> types, const char* use) const {
  const int p = graph_->FindParameter(name);
  if (p >= 0 && std::find(types.begin(), types.end(), graph_->parameters[static_cast<std::size_t>(p)].type) != types.end())
    return p;
  if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
    warned_.emplace_back(name);
    if (p < 0) log::Warn("{}: {} has no parameter \"{}\"", DebugPath(), graph_->file, name);
    else
      log::Warn("{}: \"{}\" of {} is a {} parameter, not for {}", DebugPath(), name, graph_->file,
                TypeName(graph_->parameters[static_cast<std::size_t>(p)].type), use);
  }
  return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (!graph_) {
    // early_ holds floats, so a bool is kept as 1 or 0, and StartGraph can write it to Params() as
    // it is.
    early_.emplace_back(name, value ? 1.f : 0.f);
    return;
  }
  if (int p = Parameter(name, {ParamType::Bool}, "SetBool"); p >= 0) player_.Params()[static_cast<std::size_t>(p)] = value;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (!graph_) {
    early_.emplace_back(name, value);
    return;
  }
  if (int p = Parameter(name, {ParamType::Float}, "SetFloat"); p >= 0) player_.Params()[static_cast<std::size_t>(p)] = value;
}

// Without a graph the trigger is dropped, not kept in early_ as the values of SetBool and SetFloat
// are.
void Animator::SetTrigger(std::string_view name) {
  if (graph_)
    if (int p = Parameter(name, {ParamType::Trigger}, "SetTrigger"); p >= 0) player_.Params()[static_cast<std::size_t>(p)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  if (graph_)
    if (int p = Parameter(name, {ParamType::Trigger}, "ResetTrigger"); p >= 0) player_.Params()[static_cast<std::size_t>(p)] = 0;
}

bool Animator::GetBool(std::string_view name) const {
  if (!graph_) return Early(early_, name) != 0;
  // Triggers are accepted too, so a caller can see whether one is still set.
  const int p = Parameter(name, {ParamType::Bool, ParamType::Trigger}, "GetBool");
  return p >= 0 && player_.Params()[static_cast<std::size_t>(p)] != 0;
}

float Animator::GetFloat(std::string_view name) const {
  if (!graph_) return Early(early_, name);
  const int p = Parameter(name, {ParamType::Float}, "GetFloat");
  return p >= 0 ? player_.Params()[static_cast<std::size_t>(p)] : 0.f;
}

void Animator::Play(std::string_view state, float fadeSeconds) {
  if (!graph_) return;
  const int s = graph_->FindState(state);
  if (s < 0) {
    log::Warn("{}: {} has no state \"{}\"", DebugPath(), graph_->file, state);
    return;
  }
  player_.Play(s, fadeSeconds);
}

// The view points into the graph's own state name, so it must not outlive that graph.
std::string_view Animator::CurrentState() const {
  return graph_ ? std::string_view(graph_->states[static_cast<std::size_t>(player_.CurrentState())].name) : std::string_view();
}

float Animator::StateWeight(std::string_view state) const {
  if (!graph_) return 0;
  // Unlike in Play, an unknown state is not reported and just weighs 0.
  const int s = graph_->FindState(state);
  return s < 0 ? 0.f : player_.StateWeight(s);
}

}  // namespace engine
