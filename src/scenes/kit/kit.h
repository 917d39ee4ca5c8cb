#pragma once
// The widget kit every screen of the game is built from. Builders are plain functions that
// make UI objects under a parent and return the parts a caller wires; see each header.

#include "scenes/kit/buttons.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/counters.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "scenes/kit/play_mark.h"
#include "scenes/kit/ring.h"
#include "scenes/kit/stick.h"
#include "scenes/kit/toast.h"
