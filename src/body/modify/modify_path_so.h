#pragma once
// ModifyPathSO: the body presets (tables/ModifyPathSO.json). The map list holds one preset per
// request, named by three letters S, M or B for the head, upper-body and lower-body sizes
// ("SMB"); the gender lists hold the body panel's presets, named by a two-character list prefix
// and the name the same preset has in the other lists ("M_None" is the normal body). Only the map
// list is read at run time. The lists hold full presets (icon, unlock way, price); whoever keeps
// one takes a copy, which has the values only.

#include <string_view>
#include <tuple>
#include <vector>

#include "body/modify_path_info.h"
#include "engine/core/object.h"

class ModifyPathSO : public engine::Object {
 public:
  std::vector<ModifyPathInfo> mapModifyPathInfos;
  std::vector<ModifyPathInfo> uiModifyPathInfos;
  std::vector<ModifyPathInfo> maleModifyPathInfos;
  std::vector<ModifyPathInfo> femaleModifyPathInfos;
  std::vector<ModifyPathInfo> weirdModifyPathInfos;

  // Appends unless the list holds a preset of that name (ignoring case).
  void AddToMaleList(ModifyPathInfo info) { AddUnlessNamed(maleModifyPathInfos, std::move(info)); }
  void AddToFemaleList(ModifyPathInfo info) {
    AddUnlessNamed(femaleModifyPathInfos, std::move(info));
  }
  void AddToWeirdList(ModifyPathInfo info) {
    AddUnlessNamed(weirdModifyPathInfos, std::move(info));
  }

  // The first map preset of that exact name, or nullptr.
  const ModifyPathInfo* MapPreset(std::string_view name) const;

  static auto Fields() {
    using S = ModifyPathSO;
    return std::tuple{JSON_FIELD(S, mapModifyPathInfos), JSON_FIELD(S, uiModifyPathInfos),
                      JSON_FIELD(S, maleModifyPathInfos), JSON_FIELD(S, femaleModifyPathInfos),
                      JSON_FIELD(S, weirdModifyPathInfos)};
  }

 private:
  static void AddUnlessNamed(std::vector<ModifyPathInfo>& list, ModifyPathInfo info);
};
