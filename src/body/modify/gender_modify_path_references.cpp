/*
 * Walks the rig's parts and hands each live path its range and bones.
 */
#include "body/modify/gender_modify_path_references.h"

void GenderModifyPathReferences::SetUpModifyPath() {
  for (const auto& entry : _modifyPathTypes.dicts) {
    if (!entry) continue;
    for (const engine::Ref<ModifyPath>& ref : entry->Value) {
      ModifyPath* path = ref.TryGet();
      if (!path || path->IsDestroying()) continue;
      const int at = _modifyPaths.IndexOf(ref);
      if (at < 0) continue;
      const ModifyPathValue range = _modifyPathScales.GetValueByKey(entry->Key);
      // The range must be set before the bones, since SetObjScale writes to them at once using it.
      path->SetDefaultScale(range.MinScale, range.NormalScale, range.MaxScale);
      path->SetObjScale(_modifyPaths.dicts[static_cast<std::size_t>(at)]->Value);
    }
  }
}
