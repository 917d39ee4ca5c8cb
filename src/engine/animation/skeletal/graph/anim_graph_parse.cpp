// The graph file: parameters, states and their blend trees; the file as a whole.
#include <fmt/format.h>

#include "engine/animation/skeletal/graph/anim_graph_reader.h"

namespace engine {
namespace detail {

// Rejects a non-object too, so callers can go on to test members with contains.
void GraphReader::OnlyMembers(const json::Json& j, const json::Context& at, std::initializer_list<std::string_view> known) {
  if (!j.is_object()) at.Expected("an object", j);
  for (const auto& [key, value] : j.items())
    if (std::find(known.begin(), known.end(), key) == known.end()) at.Member(key).Fail("unknown member");
}

// An empty string is refused like a wrong type, so callers never get an empty name.
std::string GraphReader::Text(const json::Json& j, std::string_view key, const json::Context& at) {
  const std::string k(key);
  if (!j.contains(k)) at.Member(key).Fail("missing");
  if (!j[k].is_string() || j[k].get<std::string>().empty()) at.Member(key).Expected("a name", j[k]);
  return j[k].get<std::string>();
}

// The fallback stands in for an absent key only; a present value has to be readable as a number.
float GraphReader::Number(const json::Json& j, std::string_view key, const json::Context& at, float fallback) {
  const std::string k(key);
  if (!j.contains(k)) return fallback;
  float v = 0;
  json::ReadValue(j[k], v, at.Member(key));
  return v;
}

// The JSON value picks the type: true gives a Bool at 1, 0.5 a Float at 0.5, "trigger" a Trigger
// at 0. Blend nodes and conditions store positions in this list, so its order must not change
// afterwards.
void GraphReader::Parameters(const json::Json& j, const json::Context& at) {
  if (!j.is_object()) at.Expected("an object of parameters", j);
  for (const auto& [name, value] : j.items()) {
    AnimParameter p{name, ParamType::Float, 0};
    if (value.is_boolean()) p = {name, ParamType::Bool, value.get<bool>() ? 1.f : 0.f};
    else if (value.is_number()) p.initial = value.get<float>();
    else if (value == "trigger") p.type = ParamType::Trigger;
    else at.Member(name).Expected("true, false, a number or \"trigger\"", value);
    graph.parameters.push_back(std::move(p));
  }
}

// Adds a new leaf for every mention but resolves each clip name once. Two states naming the same
// clip get two leaves that share one entry in graph.clips, which lets each state keep its leaves
// consecutive.
int GraphReader::Leaf(const json::Json& j, const json::Context& at) {
  const std::string name = Text(j, "clip", at);
  // The index stored is the one the clip will get from the push_back below. Storing it before the
  // clip is resolved is fine because a failure abandons the whole parse.
  auto [it, fresh] = clipIndex.emplace(name, static_cast<int>(graph.clips.size()));
  if (fresh) {
    std::shared_ptr<const Clip> clip;
    try {
      clip = resolve(name);
    } catch (const std::exception& e) {
      at.Member("clip").Fail(fmt::format("the clip \"{}\" cannot be loaded: {}", name, e.what()));
    }
    // A resolver may return null instead of throwing; failing here keeps null out of graph.clips.
    if (!clip) at.Member("clip").Fail(fmt::format("the clip \"{}\" cannot be loaded", name));
    graph.clips.push_back(std::move(clip));
  }
  graph.leaves.push_back(it->second);
  return static_cast<int>(graph.leaves.size()) - 1;
}

// Reads children depth first and appends the node after them, so a nested blend gets a lower index
// than its parent: one blend inside another gives 0 for the inner and 1 for the outer. The node
// stays a local until then because the recursive calls grow graph.nodes, which would invalidate a
// reference into it.
int GraphReader::Blend(const json::Json& j, const json::Context& at) {
  OnlyMembers(j, at, {"by", "children"});
  BlendNode node;
  const std::string by = Text(j, "by", at);
  node.param = graph.FindParameter(by);
  if (node.param < 0 || graph.parameters[static_cast<std::size_t>(node.param)].type != ParamType::Float)
    at.Member("by").Fail(fmt::format("\"{}\" is not a float parameter", by));
  const json::Context childrenAt = at.Member("children");
  if (!j.contains("children") || !j["children"].is_array() || j["children"].empty())
    childrenAt.Fail("expected a list of children");
  for (std::size_t i = 0; i < j["children"].size(); ++i) {
    const json::Json& c = j["children"][i];
    const json::Context cat = childrenAt.Element(i);
    OnlyMembers(c, cat, {"at", "clip", "blend"});
    if (!c.contains("at")) cat.Member("at").Fail("missing");
    BlendChild child;
    child.at = Number(c, "at", cat, 0);
    // The strict rise also keeps AddNode from dividing by zero between two neighbours.
    if (i > 0 && child.at <= node.children.back().at) cat.Member("at").Fail("thresholds must rise");
    // The two tests are equal when both members are present or both are missing, and either case
    // is an error.
    if (c.contains("clip") == c.contains("blend")) cat.Fail("expected one of \"clip\" and \"blend\"");
    if (c.contains("clip")) child.leaf = Leaf(c, cat);
    else child.node = Blend(c["blend"], cat.Member("blend"));
    node.children.push_back(child);
  }
  graph.nodes.push_back(std::move(node));
  return static_cast<int>(graph.nodes.size()) - 1;
}

void GraphReader::States(const json::Json& j, const json::Context& at) {
  if (!j.is_array() || j.empty()) at.Expected("a list of states", j);
  for (std::size_t i = 0; i < j.size(); ++i) {
    const json::Json& s = j[i];
    const json::Context sat = at.Element(i);
    OnlyMembers(s, sat, {"name", "clip", "blend", "speed"});
    AnimState state;
    state.name = Text(s, "name", sat);
    if (graph.FindState(state.name) >= 0) sat.Member("name").Fail(fmt::format("\"{}\" is named twice", state.name));
    state.speed = Number(s, "speed", sat, 1);
    // Everything this state adds to graph.leaves lands after this point, so the growth is its leaf
    // count. With 3 leaves already there, a blend of two clips gives firstLeaf 3 and leafCount 5 -
    // 3 = 2.
    state.firstLeaf = static_cast<int>(graph.leaves.size());
    if (s.contains("clip") == s.contains("blend")) sat.Fail("expected one of \"clip\" and \"blend\"");
    // The returned index is not needed: it equals firstLeaf, and node stays -1 to mark a state
    // without a tree.
    if (s.contains("clip")) Leaf(s, sat);
    else state.node = Blend(s["blend"], sat.Member("blend"));
    state.leafCount = static_cast<int>(graph.leaves.size()) - state.firstLeaf;
    graph.states.push_back(std::move(state));
  }
}

}  // namespace detail

// The order of the steps matters. Blends look up parameters by name, so parameters come before
// states; the start and the transitions look up states, so they come last. Without "start" the
// index stays 0, which is valid because States refuses an empty list.
std::shared_ptr<AnimGraph> ParseAnimGraph(std::string_view text, const std::string& file, const ClipResolver& clips) {
  auto graph = std::make_shared<AnimGraph>();
  graph->file = file;
  const json::Context root(file);
  const json::Json doc = json::ParseText(text, root);
  detail::GraphReader reader{*graph, clips, {}};
  reader.OnlyMembers(doc, root, {"parameters", "start", "rootMotion", "states", "transitions"});
  if (doc.contains("parameters")) reader.Parameters(doc["parameters"], root.Member("parameters"));
  if (!doc.contains("states")) root.Member("states").Fail("missing");
  reader.States(doc["states"], root.Member("states"));
  if (doc.contains("start")) {
    const std::string start = reader.Text(doc, "start", root);
    graph->start = graph->FindState(start);
    if (graph->start < 0) root.Member("start").Fail(fmt::format("there is no state \"{}\"", start));
  }
  if (doc.contains("rootMotion")) json::ReadValue(doc["rootMotion"], graph->rootMotion, root.Member("rootMotion"));
  if (doc.contains("transitions")) reader.Transitions(doc["transitions"], root.Member("transitions"));
  return graph;
}

}  // namespace engine
