// The icon steps: one icon per item, drawn from one rig's model of it.
#include <map>
#include <tuple>

#include "plan.h"

namespace bake {
namespace {

constexpr std::string_view kItems = "models/items/";
constexpr std::string_view kIcons = "art/icons/items/";

// Female's model draws the icon, Male's when there is no Female one, then any other rig's.
int RigRank(const std::string& rig) {
  return rig == "Female" ? 0 : rig == "Male" ? 1 : 2;
}

}  // namespace

std::vector<Step> IconSteps(const std::vector<Step>& steps) {
  struct Choice {
    int rank;
    std::string rig;
    const Step* model;
  };
  std::map<std::string, Choice> byItem;  // KIND/NAME -> the model it is drawn from
  for (const Step& step : steps) {
    if (step.kind != StepKind::Model || step.key.rfind(kItems, 0) != 0) continue;
    const std::string rest = step.key.substr(kItems.size());  // RIG/KIND/NAME
    const auto first = rest.find('/');
    const auto second = first == std::string::npos ? first : rest.find('/', first + 1);
    if (second == std::string::npos || rest.find('/', second + 1) != std::string::npos) continue;
    const std::string rig = rest.substr(0, first), item = rest.substr(first + 1);
    const Choice choice{RigRank(rig), rig, &step};
    auto [it, fresh] = byItem.emplace(item, choice);
    if (!fresh && std::tie(choice.rank, choice.rig) < std::tie(it->second.rank, it->second.rig))
      it->second = choice;
  }
  std::vector<Step> icons;
  for (const auto& [item, choice] : byItem) {
    Step icon{StepKind::Icon,
              choice.model->input,
              "",
              std::string(kIcons) + item + ".png",
              std::string(kIcons) + item,
              "sprite"};
    icon.model = choice.model->output;
    icons.push_back(icon);
  }
  return icons;
}

}  // namespace bake
