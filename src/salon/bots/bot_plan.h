#pragma once
// The decisions of a bot's outfit plan, apart from the scene: which step comes next while it
// dresses, whether it is ready, and what it puts on at once when the show begins. The plan is
// an ordered list of item kind -> count; "met" means the bot wears at least that many of the
// kind. Emotion entries are met by the make-up visit (`bemotion`), never by a count. A Hair
// entry counts as met for the next step only once the bot has been to the hair salon this round
// (`hairVisited`): every bot wears lobby hair, so the count alone would never send it there.

#include <functional>
#include <string>
#include <vector>

#include "character/item_types.h"
#include "foundation/containers/dictionary_lite.h"
#include "salon/stations/customize_type.h"

using OutfitPlan = DictionaryLite<ItemType, int>;

struct BotPlanView {
  const OutfitPlan* plan = nullptr;
  std::function<int(ItemType)> worn;  // how many of a kind the bot wears
  int wornKinds = 0;                  // kinds with at least one item worn
  int iskin = 3;
  bool bskin = false, bemotion = false, hairVisited = false;
  bool canModifyPath = false;
  std::function<bool(CustomizeType)> stationFree;  // a station of the type for bots has no user
};

enum class BotStepKind { Body, SkinTone, Booth, HairSalon, MakeUp, Wander };
struct BotStep {
  BotStepKind kind = BotStepKind::Wander;
  ItemType itemType = ItemType::Glasses;  // for Booth
  bool operator==(const BotStep&) const = default;
};

// The next plan step. A hair salon that is taken lets the bot go on to the entries after Hair;
// the other stations are visited (or fallen back from) as they come.
BotStep NextPlanStep(const BotPlanView& view);

// Every entry other than Emotion met by the count, and the make-up done.
bool PlanReady(const OutfitPlan& plan, const std::function<int(ItemType)>& worn, bool bemotion);

// Show-time completion: what the bot puts on, entry by entry. FewItems bots stop after the
// clothing item that brings the limit (2, less one per entry already met) to 0; ManyItems bots
// complete everything. `directBeard` marks a Beard entry that is put on without a display item
// (it does not count against the limit).
enum class ShowTimeKind { Clothing, DirectBeard, Emotion, Hair };
struct ShowTimeStep {
  ShowTimeKind kind = ShowTimeKind::Clothing;
  ItemType itemType = ItemType::Glasses;
  bool operator==(const ShowTimeStep&) const = default;
};
std::vector<ShowTimeStep> ShowTimeSteps(const OutfitPlan& plan, const std::function<int(ItemType)>& worn,
                                        bool fewItems, bool bemotion, bool directBeard);

// The plan in a fresh random order (a uniform key per entry), from the engine's random source.
OutfitPlan ShuffledPlan(const OutfitPlan& plan);

// An item id of two digits ("07", "12").
std::string TwoDigits(int n);
