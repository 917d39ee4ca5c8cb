#pragma once
// Recipe statements into a distance field. Each statement adds to, or cuts, what the statements
// before it made (coordinates in metres in the rig's rest pose):
//
//   [mirror] sphere X Y Z R                     shapes, joined to what came before
//   [mirror] ellipsoid X Y Z RX RY RZ           (`mirror` adds the copy at -x)
//   [mirror] capsule X Y Z R  X Y Z R  ...      a chain of tapered capsules
//   [mirror] lock X Y Z  X Y Z  X Y Z [X Y Z] radius R0 RMAX REND   a curved lock that swells, then tapers
//   [mirror] torus X Y Z R r
//   [mirror] box X Y Z SX SY SZ [round R]       full sizes
//   bell TOP HEM RX RZ RX RZ [flare F] [pleats N DEPTH] [wall T] [at X Z] [soft S]
//   grow body T                                 the rig's body grown by T (clothes)
//   part NAME [KEY VALUE]...                    a named part (parts.h)
//     shapes also take `turn AX AY AZ` (degrees; ellipsoid, torus, box) and `blend K`
//   cut below Y | cut above Y                   removes all below (above) a height
//   cut beyond BONE T                           removes the limb past T of BONE (both sides
//                                               unless BONE ends in _L or _R)
//   cut neck round|scoop|v|boat|high DEPTH [width W]   a neckline reaching DEPTH under the neck joint
//   cut SHAPE... | keep SHAPE...                subtracts a shape, or keeps only what is in it
//   grow T | shell T                            grows what came before, or hollows it to a wall of T
//     cuts and keeps take `soft S`, a rounded edge of width S
//
// Throws std::runtime_error "FILE:LINE: why" for a statement it cannot use.

#include <string>
#include <vector>

#include "model/field.h"
#include "model/recipe_text.h"
#include "model/skeleton.h"

namespace bake::model {

struct FieldContext {
  Field& field;
  const Skeleton& skeleton;
  const std::string& file;
  int body = -1;  // the rig's body in `field`; -1 while the body itself is being made
};

// The statements as one tree of `context.field`; -1 when they make nothing.
int BuildField(const std::vector<Statement>& statements, FieldContext& context);

// Reads one shape statement's words after its kind (and `mirror`); false when `kind` is not a
// shape. The shapes are joined plainly into `node` (or start it when it is -1).
bool ReadShape(const std::string& kind, Words& words, FieldContext& context, int& node, float& blend);

// The body's half width along x (axis 0) or depth along z (axis 2) at height y through (0, y, z).
float BodyExtent(const FieldContext& context, float y, int axis, float z = 0);

// The chain of a limb from a bone to its end: the bone's joint, then each child's joint.
std::vector<glm::vec3> LimbChain(const Skeleton& skeleton, int bone);

}  // namespace bake::model
