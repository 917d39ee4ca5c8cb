/*
 * Gives each test a mannequin for each baked rig, and looks bones up by their joint's index in the
 * skeleton.
 */
#include "engine/anim_doll_fixture.h"


engine::SceneObject& DollClipTest::Rig::Bone(const std::string& name) const {
  const int joint = skeleton->Find(name);
  if (joint < 0) throw std::logic_error("the rig has no bone " + name);
  // The bones must stay in the skeleton's joint order, as one index serves both lists.
  return *bones[static_cast<std::size_t>(joint)];
}

void DollClipTest::SetUp() {
  EngineTest::SetUp();
  doll::UseBakedContent(E().Assets());
  for (const char* name : {"Female", "Male"}) {
    Rig rig;
    rig.skeleton = doll::RigSkeleton(E().Assets(), name);
    engine::SceneObject& object = engine::CreateObject(name);
    rig.bones = doll::MakeBones(object, *rig.skeleton);
    rig.animator = &object.AddComponent<engine::Animator>();
    rig.animator->SetSkeleton(rig.skeleton);
    rig.forward = doll::Forward(*rig.skeleton);
    rigs_[name] = rig;
  }
}
