#pragma once
// StylistSystem: marks the stylist's object in the scene; it has no behaviour of its own.

#include "engine/scene/component.h"

class StylistSystem : public engine::Component {};
