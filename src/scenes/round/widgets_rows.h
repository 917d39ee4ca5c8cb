#pragma once
// The rows of the round's lists, in the kit's look.
//
//   ResultRow  one line of the result table (table::kRowHeight high): a place disc in the colour of its place,
//              the name, a star and the stars, a coin and the gold. Its ResultsRow fills it; the
//              gold face under the texts is the row's userOutLine, shown on the player's row.
//   RankRow    one line of the rank-title list (100 high): a star, the star range on a violet chip, the
//              title in its colour; its RankItem fills and dims it.

#include <string>

#include "engine/scene/scene_object.h"
#include "salon/review/rank_item.h"
#include "salon/review/results_row.h"

namespace scenes::round {

ResultsRow& ResultRow(engine::SceneObject& parent, std::string name, int place);
RankItem& RankRow(engine::SceneObject& parent, std::string name);

}  // namespace scenes::round
