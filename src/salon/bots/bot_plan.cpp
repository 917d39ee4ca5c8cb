/*
 * Turns a bot's plan and a view of its state into decisions, without touching the scene. While
 * dressing, the caller gets one step at a time and asks again with a fresh view; for the show it
 * gets the whole list at once. Both walk the plan in order, so shuffling it first changes what is
 * chosen.
 */
#include "salon/bots/bot_plan.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/random.h"

namespace {
bool IsStationKind(ItemType t) { return t == ItemType::Hair || t == ItemType::Emotion; }
}  // namespace

BotStep NextPlanStep(const BotPlanView& v) {
  // An unset callback counts as no station free, which rules out Body and HairSalon.
  const auto free = [&](CustomizeType t) { return v.stationFree && v.stationFree(t); };
  if (v.canModifyPath && free(CustomizeType::Body)) return {BotStepKind::Body};
  if (!v.plan) return {BotStepKind::Wander};
  for (const auto& e : v.plan->dicts) {
    if (!e) continue;
    const ItemType kind = e->Key;
    // Tested before the entry itself, even one already met, but never for an empty plan. With
    // iskin at 3, the third worn kind triggers it.
    if (v.wornKinds >= v.iskin && !v.bskin) return {BotStepKind::SkinTone};
    if (kind == ItemType::Hair) {
      if (v.hairVisited || !free(CustomizeType::HairSalon)) continue;
      return {BotStepKind::HairSalon};
    }
    if (kind == ItemType::Emotion) {
      if (v.bemotion) continue;
      return {BotStepKind::MakeUp};
    }
    if (v.worn(kind) >= e->Value) continue;
    return {BotStepKind::Booth, kind};
  }
  return {BotStepKind::Wander};
}

// Hair goes by its count here, whatever hairVisited says. An empty plan is ready as soon as the
// make-up is done.
bool PlanReady(const OutfitPlan& plan, const std::function<int(ItemType)>& worn, bool bemotion) {
  for (const auto& e : plan.dicts)
    if (e && e->Key != ItemType::Emotion && worn(e->Key) < e->Value) return false;
  return bemotion;
}

std::vector<ShowTimeStep> ShowTimeSteps(const OutfitPlan& plan, const std::function<int(ItemType)>& worn,
                                        bool fewItems, bool bemotion, bool directBeard) {
  std::vector<ShowTimeStep> steps;
  int limit = fewItems ? 2 : 99;
  for (const auto& e : plan.dicts) {
    if (!e) continue;
    const ItemType kind = e->Key;
    if (kind != ItemType::Emotion && worn(kind) >= e->Value) {
      // Met Hair entries use up the limit as well.
      --limit;
      continue;
    }
    if (!IsStationKind(kind)) {
      if (kind == ItemType::Beard && directBeard) {
        steps.push_back({ShowTimeKind::DirectBeard, kind});
        continue;
      }
      steps.push_back({ShowTimeKind::Clothing, kind});
      // With one entry already met, the first clothing item takes the limit from 1 to 0 and ends
      // the walk, dropping later Hair and Emotion entries too. With two met it is already 0, yet
      // one item still goes on.
      if (--limit <= 0 && fewItems) break;
    } else if (kind == ItemType::Emotion) {
      if (!bemotion) steps.push_back({ShowTimeKind::Emotion, kind});
    } else {
      steps.push_back({ShowTimeKind::Hair, kind});
    }
  }
  return steps;
}

OutfitPlan ShuffledPlan(const OutfitPlan& plan) {
  std::vector<std::pair<float, std::shared_ptr<OutfitPlan::Dict>>> keyed;
  for (const auto& e : plan.dicts)
    if (e) keyed.emplace_back(engine::Random::Shared().Value(), e);
  // Sorts shared pointers to the entries and leaves the source plan's order as it was.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  OutfitPlan out;
  for (const auto& [key, e] : keyed) out.Add(e->Key, e->Value);
  return out;
}

std::string TwoDigits(int n) { return n < 10 ? fmt::format("0{}", n) : fmt::format("{}", n); }
