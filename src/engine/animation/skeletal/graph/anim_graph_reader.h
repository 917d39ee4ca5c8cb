#pragma once
// Inside the graph parser: the reader that anim_graph_parse.cpp and anim_graph_transitions.cpp
// share. Not for other callers.

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <unordered_map>

#include "engine/animation/skeletal/graph/anim_graph_file.h"
#include "engine/core/json_record.h"

namespace engine::detail {

struct GraphReader {
  AnimGraph& graph;
  const ClipResolver& resolve;
  std::unordered_map<std::string, int> clipIndex;

  // Fails on a member of `j` (an object) that is not in `known`.
  static void OnlyMembers(const json::Json& j, const json::Context& at, std::initializer_list<std::string_view> known);
  static std::string Text(const json::Json& j, std::string_view key, const json::Context& at);
  static float Number(const json::Json& j, std::string_view key, const json::Context& at, float fallback);

  void Parameters(const json::Json& j, const json::Context& at);
  void States(const json::Json& j, const json::Context& at);
  void Transitions(const json::Json& j, const json::Context& at);

 private:
  int Leaf(const json::Json& j, const json::Context& at);  // j["clip"]
  int Blend(const json::Json& j, const json::Context& at);
  int StateNamed(const std::string& name, const json::Context& at) const;
  Condition ReadCondition(std::string_view text, const json::Context& at) const;
};

}  // namespace engine::detail
