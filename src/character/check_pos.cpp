/*
 * Rebuilds the match list by walking depth first from the owner, which is itself tested, with each
 * parent before its children.
 */
#include "character/check_pos.h"

#include "engine/scene/scene_object.h"

void CheckPos::GetCheckPos() {
  std::vector<engine::Ref<engine::SceneObject>> found;
  auto visit = [&](auto& self, engine::SceneObject& o) -> void {
    if (o.Name() == _name) found.emplace_back(o);
    for (engine::SceneObject* child : o.Children()) self(self, *child);
  };
  visit(visit, Owner());
  _checkPoses = std::move(found);
}
