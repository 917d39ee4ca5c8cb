#pragma once
// DecalListLoader: what the item catalogue manager asks of the decal panel when a shirt with
// decals is chosen: show this list. The panel implements it beside being a component; the
// manager holds the panel as a plain object reference and asks through this interface, so a
// reference that is empty, gone or to something else is simply not asked.

#include <vector>

#include "character/item_infor_so.h"

class DecalListLoader {
 public:
  virtual ~DecalListLoader() = default;
  virtual void LoadListDecal(const std::vector<ItemInforSO::DecalInfor>& decals) = 0;
};
