/*
 * Searches and extends preset lists by name, exactly for map presets but ignoring case when
 * adding.
 */
#include "body/modify/modify_path_so.h"

#include <algorithm>
#include <cctype>

namespace {
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           // Taking unsigned char matters: std::tolower is undefined for negative values other
           // than EOF.
           return std::tolower(x) == std::tolower(y);
         });
}
}  // namespace

const ModifyPathInfo* ModifyPathSO::MapPreset(std::string_view name) const {
  for (const ModifyPathInfo& p : mapModifyPathInfos)
    if (p.modifyPathName == name) return &p;
  return nullptr;
}

// The earlier entry wins: adding "m_none" after "M_None" changes nothing.
void ModifyPathSO::AddUnlessNamed(std::vector<ModifyPathInfo>& list, ModifyPathInfo info) {
  for (const ModifyPathInfo& p : list)
    if (SameIgnoringCase(p.modifyPathName, info.modifyPathName)) return;
  list.push_back(std::move(info));
}
