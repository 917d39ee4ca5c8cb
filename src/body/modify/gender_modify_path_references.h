#pragma once
// GenderModifyPathReferences: one gender rig's body tables: the paths of each body part (the
// first path of a part is the one body scoring reads), the rig's bones for each path, and the
// range of each body part (shared by that part's paths). The paths themselves belong to the
// character and are shared by its rigs; SetUpModifyPath binds this rig's ranges and bones into
// them, re-applying each path's slider value, so a gender switch keeps the body shape.
//
// Tables are searched in list order (DictionaryLite). A missing path, a path without a bone
// list, and a part without a range (zero ranges) are skipped or defaulted, never reported.
// Main thread only.

#include <vector>

#include "body/modify/modify_path.h"
#include "foundation/containers/dictionary_lite.h"

class GenderModifyPathReferences : public engine::Component {
 public:
  using Bones = std::vector<engine::Ref<engine::SceneObject>>;

  DictionaryLite<ModifyPathType, std::vector<engine::Ref<ModifyPath>>> _modifyPathTypes;
  DictionaryLite<engine::Ref<ModifyPath>, Bones> _modifyPaths;
  DictionaryLite<ModifyPathType, ModifyPathValue> _modifyPathScales;

  const DictionaryLite<ModifyPathType, std::vector<engine::Ref<ModifyPath>>>& ModifyPathTypes()
      const {
    return _modifyPathTypes;
  }
  const DictionaryLite<engine::Ref<ModifyPath>, Bones>& ModifyPaths() const { return _modifyPaths; }

  void SetUpModifyPath();
};
