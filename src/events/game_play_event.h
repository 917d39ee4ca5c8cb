#pragma once
// GamePlayEvent: the round's record on the event bus. One shared instance: each trigger writes
// its kind and its own fields into it and raises a copy, so fields it does not write keep the
// values of the previous trigger.

#include <string>

#include "engine/core/object.h"

enum class GamePlayEventType : int {
  ShowTime = 0, RandomTheme = 1, UpdateResourceUI = 2, OutlineActive = 3, ShowStylistPopup = 4,
  WatchAdsGetGold = 5, ConvertItemToGold = 6, SwitchPose = 7,
};

struct GamePlayEvent {
  GamePlayEventType EventType = GamePlayEventType::ShowTime;
  std::string themeName;
  bool outlineActive = false;
  int poseIndex = 0;
  int idleClipIndex = 0;
  engine::Ref<engine::Object> animator;  // the walking character's animation controller

  static void ShowTime();
  static void RandomTheme(std::string themeName);
  static void UpdateResourceUI();
  static void OutlineActive(bool outlineActive);
  static void ShowStylistPopup();
  static void WatchAdsGetGold();
  static void ConvertItemToGold();
  static void SwicthPose(int poseIndex, int idleClipIndex, engine::Ref<engine::Object> animator);

  static GamePlayEvent& Shared();
};
