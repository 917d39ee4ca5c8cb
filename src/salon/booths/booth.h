#pragma once
// Booth: a group of display items in one zone of the salon, held by mannequins and stands. The
// player's zone contact outlines its items; the player's camera check hides its mannequins while
// they stand between the camera and the player. Main thread.

#include <vector>

#include "engine/scene/scene_object.h"

class ClothingDisplayItem;

// A mannequin or stand and the display items it holds.
class Mannequin : public engine::Component {
 public:
  std::vector<engine::Ref<ClothingDisplayItem>> _items;
};

class Booth : public engine::Component {
 public:
  std::vector<engine::Ref<ClothingDisplayItem>> clothing;
  std::vector<engine::Ref<Mannequin>> mannequins;

  bool mannequinHide() const { return mannequinHide_; }
  void ShowOutLine();
  void HideOutLine();
  void HideMannequin();
  void ShowMannequin();

 private:
  bool mannequinHide_ = false;
};
