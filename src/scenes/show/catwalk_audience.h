#pragma once
// The audience: seated fans down both sides of the runway, low-poly and all in one batch, each
// drawn from a fixed seed (the same crowd every run): skin, hair, outfit, and a cheer, a clap or
// hands in the lap.

#include "scenes/show/shape_batch.h"

namespace scenes::show {

void Audience(ShapeBatch& crowd);

}  // namespace scenes::show
