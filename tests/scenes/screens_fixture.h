#pragma once
// The kit's fixture with the local services started afresh, and the few things a finger and an
// eye do on a screen: find an object as the playtest does, ask whether a player sees it, tap
// it through the hit test, and hold a screen to the look's rules for text and touch sizes.

#include <string>

#include "scenes/kit_fixture.h"

namespace engine {
class SceneObject;
}

class ScreensTest : public KitTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  engine::SceneObject* Find(const std::string& name);
  // On screen and not covered, as the playtest's `expect` sees it.
  bool Seen(const std::string& name);
  std::string TextOf(const std::string& name);
  // Taps the centre of what Find gives; fails the test when it is not on screen.
  void TapNamed(const std::string& name);
  // Steps frames for `seconds` at the fixture's rate, paused or not.
  void PlayFrames(double seconds);
  // Every text under `root` fits its box at no less than the kit's smallest size, and every
  // control is at least the kit's smallest touch on each side.
  void ExpectReadable(engine::SceneObject& root);
};
