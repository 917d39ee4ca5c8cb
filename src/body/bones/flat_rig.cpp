/*
 * Checks the whole bone list first, then builds the objects, so a bad list throws before the
 * character is touched. All bones are siblings under one root, and the hierarchy exists only as
 * each ScalableBone's logical parent.
 */
#include "body/bones/flat_rig.h"

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "body/bones/scalable_bone.h"
#include "body/bones/scalable_bones_manager.h"

FlatRig BuildFlatRig(engine::SceneObject& character, const std::vector<FlatBone>& bones,
                     bool multiThreaded) {
  std::unordered_set<std::string> named;  // checked whole before anything is made
  for (const FlatBone& desc : bones) {
    // The name is inserted after this test, so a bone that names itself as parent is rejected too.
    if (!desc.parent.empty() && !named.count(desc.parent))
      throw std::invalid_argument("bone " + desc.name + ": its parent " + desc.parent +
                                  " is not named before it");
    if (!named.insert(desc.name).second)
      throw std::invalid_argument("bone " + desc.name + " is named twice");
  }
  engine::World& world = character.GetWorld();
  FlatRig rig;
  {
    // Creation hooks wait for the scope to close, so they find poses, parents and the manager's
    // threading mode already set.
    engine::World::BuildScope scope(world, character.Scene());
    rig.root = &world.CreateObject("root", &character);
    std::unordered_map<std::string, engine::SceneObject*> byName;
    for (const FlatBone& desc : bones) {
      engine::SceneObject* parent = desc.parent.empty() ? rig.root : byName.at(desc.parent);
      engine::SceneObject& o = world.CreateObject(desc.name, rig.root);
      byName.emplace(desc.name, &o);
      o.GetTransform().SetLocalPosition(desc.position);
      o.GetTransform().SetLocalRotation(desc.rotation);
      o.AddComponent<ScalableBone>().SetParent(parent);
      rig.bones.push_back(&o);
    }
    auto& manager = character.AddComponent<ScalableBonesManager>();
    manager.multiThreadedMode = multiThreaded;
    rig.manager = &manager;
  }
  return rig;
}
