#pragma once
// Cloth chains for items that swing: strips of bones hung down the part of an item below a line
// round it, and that part's skin weights moved onto them, so that the game's cloth has bones to
// swing. Any thread.
//
// Strips stand every 45 degrees round a vertical axis, 0 at the front (+z), each a root on the
// line and joints down to the lowest point of the item on its side, on the item's surface: one
// joint every kJointSpacing of the longest side's hang, kFewestJoints to kMostJoints of them. A
// vertex below the line is weighted to the two strips on either side of it (to the one there is,
// where a side has none), between the two joints above and below it; a vertex a little above it
// eases from those strips' roots onto its own weights, so that the item stays whole at the line
// however the body under it is reshaped; higher ones keep their weights. A side that hangs less
// than kShortestHang below the line gets no strip.

#include <string>
#include <vector>

#include "model/pieces.h"
#include "model/skeleton.h"

namespace bake::model {

constexpr int kChains = 8, kFewestJoints = 3, kMostJoints = 6;
constexpr float kJointSpacing = 0.15f;
constexpr float kShortestHang = 0.08f;

struct ClothChains {
  // In parent order, after the bones the item's skin already has: `parent` counts those first.
  std::vector<Bone> bones;
  std::vector<std::vector<std::string>> chains;  // bone names, root first
  bool ring = false;  // the chains stand round a closed loop, in order
};

// A skirt or a dress: a closed ring of eight strips from just below the hips, or none at all
// when any side of it stops short (the pieces are then as they were).
ClothChains AddClothChains(const Skeleton& skeleton, std::vector<PieceMesh>& pieces);

// Long hair, a rigid item whose positions are relative to the head joint: the strips that hang
// far enough below the chin, under a root bone `kHairRoot` at the head joint that the returned
// bones begin with. Every vertex is given skin weights (the root's, above the line). Empty (and
// the pieces as they were) when no side of the hair is long.
inline constexpr const char* kHairRoot = "HairRoot";
ClothChains AddHairChains(const Skeleton& skeleton, std::vector<PieceMesh>& pieces);

}  // namespace bake::model
