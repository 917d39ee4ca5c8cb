#pragma once
// Cloth chains for a skinned item that rests on cloth colliders (a skirt, a dress): strips of
// bones hung from the hips down the part of the garment below them, and that part's skin weights
// moved onto them, so that the game's cloth has bones to swing. Any thread.
//
// kChains strips around the hips, one every 45 degrees from the front, each a root just below
// the hips and kJointsBelow joints down to the hem of its side, on the garment's surface. A vertex
// below the roots is weighted to the two strips on either side of it, between the two joints
// above and below it; a vertex above them keeps its weights. A garment that hangs less than
// kShortestHang below the roots gets no chains.

#include <string>
#include <vector>

#include "model/pieces.h"
#include "model/skeleton.h"

namespace bake::model {

constexpr int kChains = 8, kJointsBelow = 3;
constexpr float kShortestHang = 0.08f;

struct ClothChains {
  // After the skeleton's own, in parent order: `parent` counts the skeleton's bones first.
  std::vector<Bone> bones;
  std::vector<std::vector<std::string>> chains;  // bone names, root first
  bool ring = false;  // the chains stand round a closed loop, in order
};

// Plans the chains over the pieces and reweights their vertices. Empty (and the pieces as they
// were) when nothing hangs below the hips.
ClothChains AddClothChains(const Skeleton& skeleton, std::vector<PieceMesh>& pieces);

}  // namespace bake::model
