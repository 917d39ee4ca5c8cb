/*
 * Passes outline and visibility calls on to the booth's items and mannequins, skipping references
 * whose target is gone.
 */
#include "salon/booths/booth.h"

#include "salon/booths/clothing_display_item.h"

void Booth::ShowOutLine() {
  for (const auto& item : clothing)
    if (ClothingDisplayItem* i = item.TryGet()) i->ShowOutLine();
}

void Booth::HideOutLine() {
  for (const auto& item : clothing)
    if (ClothingDisplayItem* i = item.TryGet()) i->HideOutLine();
}

void Booth::HideMannequin() {
  for (const auto& m : mannequins)
    if (Mannequin* form = m.TryGet()) form->Owner().SetActive(false);
  // Records the last call made, so it turns true even with no live mannequin.
  mannequinHide_ = true;
}

void Booth::ShowMannequin() {
  for (const auto& m : mannequins)
    if (Mannequin* form = m.TryGet()) form->Owner().SetActive(true);
  mannequinHide_ = false;
}
