#pragma once
// GameManager: the application root of the first scene. It survives the change to the game
// scene, loads the profile when created, runs the loading screen from its first frame, starts
// the music and the banner when the screen is done, and saves the profile after every frame
// that changed it, and on pause and quit. Main thread only.

#include <string>

#include "character/character_so.h"
#include "foundation/singletons/singleton.h"

class LoadSceneSystem;

class GameManager : public Singleton<GameManager> {
 public:
  static constexpr int kTargetFrameRate = 61;
  static constexpr int kTestModeGold = 100000;
  static constexpr int kTestModeStars = 1000;

  engine::Ref<CharacterSO> characterInforData;
  engine::Ref<LoadSceneSystem> loadSceneSystem;
  std::string sceneName = "Game";
  bool testMode = false;  // extra gold and stars at every start; star locks open
  bool offAds = false;    // no ad shows; rewarded requests pay out at once

  void OnCreated() override;
  engine::Routine OnFirstFrame() override;
  void OnLateFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  // The rank title for the current star total, from "New Model" up.
  std::string PlayerTitle() const;
  void Reward(int gold, int star);
  void ResetTheme();

 private:
  void Save(const char* why);
};
