#pragma once
// Small furnishings shared by the lobby and the catwalk, each added to a ShapeBatch at a
// placement: the opaque part to `solid`, glowing parts (bulbs, light shafts) to `glow`.

#include "scenes/show/shape_batch.h"

namespace scenes::show {

namespace tone {
inline const Rgba kPink = Hex(0xff5f9e), kPinkSoft = Hex(0xffb3d1), kPinkPale = Hex(0xffe1ee);
inline const Rgba kMint = Hex(0x22c9a0), kMintSoft = Hex(0xa8ecd9), kLeaf = Hex(0x3fbf7f);
inline const Rgba kViolet = Hex(0x8a4dff), kLilac = Hex(0xd9c4ff), kLilacPale = Hex(0xefe4ff);
inline const Rgba kGold = Hex(0xffd23f), kGoldDeep = Hex(0xe8a91e), kSky = Hex(0x5cc2ff);
inline const Rgba kPlum = Hex(0x5b2a72), kPaper = Hex(0xfff6fb), kWhite = Hex(0xffffff);
inline const Rgba kBulb = Hex(0xfff1b8), kBeam = Hex(0x6a4a5a), kDark = Hex(0x000000);
}  // namespace tone

// A pot of round blooms about `height` tall, standing on the placement's origin.
void Flowers(ShapeBatch& solid, const glm::mat4& at, Rgba bloom, float height = 0.9f);
// A stage light hanging at the origin, aimed down its local -y turned by the placement; the shaft
// reaches `reach` and widens to `spread` at its end.
void Spotlight(ShapeBatch& solid, ShapeBatch& glow, const glm::mat4& at, float reach, float spread);
// A row of `count` bulbs from `a` to `b`.
void Bulbs(ShapeBatch& solid, ShapeBatch& glow, glm::vec3 a, glm::vec3 b, int count, float radius = 0.06f);
// A balloon on a string, its knot at the origin's `height` above the floor.
void Balloon(ShapeBatch& solid, const glm::mat4& at, Rgba colour, float height);
// A hanging lamp: cord from the ceiling at the origin, a cone shade `drop` below.
void PendantLamp(ShapeBatch& solid, ShapeBatch& glow, const glm::mat4& at, float drop, Rgba shade);

}  // namespace scenes::show
