#pragma once
// The partner figure at the end of the runway: a doll of the Male rig playing its own graph
// (Male_Idle, Male_Cry, Male_Happy, Male_Hug) with a MaleCharacter, falling tears at its eyes for
// a poor result and rising hearts, pink turning gold, for a good one. Main thread.

#include <memory>

#include "scenes/props/doll_rig.h"

class MaleCharacter;

namespace scenes {

class Preload;

// Adds the partner's graph, rig and hair (the rig is the contestants' too) to a preload.
void AddPartnerAssets(Preload& preload);
// The parts of the partner's doll: the contestants' bone tables and ranges, the Male rig, the
// partner's own graph (no shared override set, no shared body paths). Needs AddPartnerAssets.
DollParts MakePartnerParts(const Preload& preload, const DollParts& contestant);

// The figure under `spot`, standing on it and facing along the spot's forward. Its hair (a hair
// item of the Male rig) is put on when its load completes: at once when it was preloaded; a
// failed load leaves the figure bald and logs the store's error.
MaleCharacter& BuildPartner(engine::SceneObject& spot, const DollParts& parts);

}  // namespace scenes
