// The graph file: transitions and their conditions.
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/skeletal/graph/anim_graph_reader.h"

namespace engine::detail {
namespace {

// Strips spaces only, not tabs or line breaks. The result views the caller's characters and must
// not outlive them.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

// Failing on an unknown name keeps -1 out of the result, which matters because -1 as a
// transition's source means any state.
int GraphReader::StateNamed(const std::string& name, const json::Context& at) const {
  const int state = graph.FindState(name);
  if (state < 0) at.Fail(fmt::format("there is no state \"{}\"", name));
  return state;
}

// Splits the text at the first < or >, so "fIdle > 0.5" becomes Above, parameter fIdle, value 0.5.
// A leading ! is looked for only when there is no comparison. The result holds an index and a
// value, no view of the text.
Condition GraphReader::ReadCondition(std::string_view text, const json::Context& at) const {
  Condition c;
  std::string_view name = Trim(text);
  const std::size_t op = name.find_first_of("<>");
  if (op != std::string_view::npos) {
    c.op = name[op] == '>' ? Condition::Op::Above : Condition::Op::Below;
    const std::string_view number = Trim(name.substr(op + 1));
    // The end check rejects trailing text such as "0.5x", and an empty number fails with an error
    // code. from_chars accepts "inf" and "nan", hence the finite test.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), c.value);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(c.value))
      at.Fail(fmt::format("\"{}\": \"{}\" is not a number", text, number));
    name = Trim(name.substr(0, op));
  } else if (!name.empty() && name.front() == '!') {
    c.op = Condition::Op::IsFalse;
    name = Trim(name.substr(1));
  }
  c.param = graph.FindParameter(name);
  if (c.param < 0) at.Fail(fmt::format("\"{}\": there is no parameter \"{}\"", text, name));
  const ParamType type = graph.parameters[static_cast<std::size_t>(c.param)].type;
  const bool numeric = c.op == Condition::Op::Above || c.op == Condition::Op::Below;
  // Floats need a comparison and the other types must not have one, so a bare "fIdle" fails for a
  // float. A trigger can be tested as set but not as unset.
  if (numeric != (type == ParamType::Float) || (c.op == Condition::Op::IsFalse && type == ParamType::Trigger))
    at.Fail(fmt::format("\"{}\": a {} parameter is tested {}", text,
                        type == ParamType::Float ? "float" : type == ParamType::Bool ? "bool" : "trigger",
                        type == ParamType::Float ? "with > or <" : type == ParamType::Bool ? "as \"name\" or \"!name\"" : "as \"name\""));
  return c;
}

// Keeps file order, which decides between transitions that hold in the same frame.
void GraphReader::Transitions(const json::Json& j, const json::Context& at) {
  if (!j.is_array()) at.Expected("a list of transitions", j);
  for (std::size_t i = 0; i < j.size(); ++i) {
    const json::Json& t = j[i];
    const json::Context tat = at.Element(i);
    OnlyMembers(t, tat, {"from", "to", "when", "fade", "exitTime"});
    Transition tr;
    const std::string from = Text(t, "from", tat);
    // "*" is taken before any name lookup, so a state of that name cannot be given as a source.
    tr.from = from == "*" ? -1 : StateNamed(from, tat.Member("from"));
    tr.to = StateNamed(Text(t, "to", tat), tat.Member("to"));
    tr.fade = Number(t, "fade", tat, 0);
    if (tr.fade < 0) tat.Member("fade").Fail("a fade cannot be negative");
    tr.exitTime = Number(t, "exitTime", tat, -1);
    // Checked only when the member is given, because the default of -1 is itself negative and
    // means no exit time.
    if (t.contains("exitTime") && tr.exitTime < 0) tat.Member("exitTime").Fail("an exit time cannot be negative");
    if (t.contains("when")) {
      const json::Context wat = tat.Member("when");
      if (!t["when"].is_array()) wat.Expected("a list of conditions", t["when"]);
      for (std::size_t k = 0; k < t["when"].size(); ++k) {
        const json::Json& c = t["when"][k];
        if (!c.is_string()) wat.Element(k).Expected("a condition", c);
        tr.when.push_back(ReadCondition(c.get<std::string>(), wat.Element(k)));
      }
    }
    // An empty "when" list counts as no condition. Without this rule such a transition would hold
    // on every frame its source plays.
    if (tr.when.empty() && !t.contains("exitTime")) tat.Fail("a transition needs a condition or an exit time");
    graph.transitions.push_back(std::move(tr));
  }
}

}  // namespace engine::detail
