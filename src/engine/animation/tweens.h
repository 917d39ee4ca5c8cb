#pragma once
// Everything the game needs to tween: values, delayed calls, moves, turns, scales, shakes,
// punches and sequences, with their handles and eases.

#include "engine/animation/ease.h"
#include "engine/animation/sequence.h"
#include "engine/animation/tween_handle.h"
#include "engine/animation/tween_shake.h"
#include "engine/animation/tween_transform.h"
#include "engine/animation/tween_values.h"
