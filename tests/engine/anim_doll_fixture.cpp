#include "engine/anim_doll_fixture.h"

#include "engine/animation/skeletal/anim_loaders.h"
#include "engine/animation/skeletal/pose/skeleton_sources.h"
#include "engine/render/model.h"
#include "engine/render/render_loaders.h"

engine::SceneObject& DollClipTest::Rig::Bone(const std::string& name) const {
  const int joint = skeleton->Find(name);
  if (joint < 0) throw std::logic_error("the rig has no bone " + name);
  return *bones[static_cast<std::size_t>(joint)];
}

void DollClipTest::SetUp() {
  EngineTest::SetUp();
  E().Assets().SetRoot(doll::BakedContent());
  engine::RegisterRenderLoaders(E().Assets());
  engine::RegisterAnimationLoaders(E().Assets());
  for (const char* name : {"Female", "Male"}) {
    const auto model = Load<engine::Model>(std::string("models/rigs/") + name);
    ASSERT_NE(model, nullptr);
    Rig rig;
    rig.skeleton = std::make_shared<const engine::Skeleton>(engine::SkeletonFromModel(*model, 0));
    engine::SceneObject& object = engine::CreateObject(name);
    rig.bones = doll::MakeBones(object, *rig.skeleton);
    rig.animator = &object.AddComponent<engine::Animator>();
    rig.animator->SetSkeleton(rig.skeleton);
    rig.forward = doll::Forward(*rig.skeleton);
    rigs_[name] = rig;
  }
}
