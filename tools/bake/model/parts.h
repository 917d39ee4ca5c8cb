#pragma once
// The library of named parts a recipe calls with `part NAME KEY VALUE ...`. Each part measures
// the rig it is made for (its joints, the body's width at a height), so one recipe fits every rig
// of the same skeleton. Every part is mirrored where a body has two of it.
//
//   puff_sleeve  length .45  puff .035  lift .0     a gathered ball round each upper arm
//   sleeve_cuff  bone LowerArm  at .9  width .025  grow .014   a ring round each limb
//   skirt        top 1.0  hem .55  flare 1.3  grow .02  pleats 0  depth .006  wall .012  soft .008
//                                                 a bell from the waist, open at the hem
//   band         y 1.02  width .04  grow .02        a belt or waistband following the body
//   collar       style peter|pointed|round  width .05  grow .012   a flat collar round the neck base
//   bow          at X Y Z  size .05  turn 0         a tied bow
//   hair_cap     grow .022  hairline 1.82  face .17    the skull grown, the face left open
//   bun          at X Y Z  size .07                 a round bun (mirrored when x is not 0)
//
// Throws std::runtime_error "FILE:LINE: why" for an unknown part or key.

#include <string>

#include "model/field_builder.h"

namespace bake::model {

// Builds the part named by the statement's next word; returns its tree in `context.field`.
int BuildPart(Words& words, FieldContext& context);

}  // namespace bake::model
