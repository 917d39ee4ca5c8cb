#pragma once
// BoosterManager: the game scene's booster pick-ups. A scene that has none (the tutorial scene,
// tests) leaves the booster offer out of the room screens. Main thread only.

#include "foundation/singletons/singleton.h"

class BoosterManager : public Singleton<BoosterManager> {};
