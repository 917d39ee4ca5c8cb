#pragma once
// The doll's baked clips and graphs (anim_loaders.h) with the baked female and male rigs'
// skeletons, each played by an Animator on a mannequin of nested bone objects
// (anim_mannequin.h). The partner's clips ("Male_...") go on the male rig, the rest on the female.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim_mannequin.h"
#include "engine/animation/skeletal/animator.h"
#include "engine/assets/asset_store.h"
#include "support/engine_fixture.h"

class DollClipTest : public EngineTest {
 protected:
  struct Rig {
    std::shared_ptr<const engine::Skeleton> skeleton;
    std::vector<engine::SceneObject*> bones;
    engine::Animator* animator = nullptr;
    glm::vec3 forward{0, 0, 1};  // where the rig faces

    engine::SceneObject& Bone(const std::string& name) const;
    doll::Sole SoleOf(const char* foot) const { return doll::SoleOf(*skeleton, Bone(foot)); }
  };

  void SetUp() override;

  template <class T>
  std::shared_ptr<T> Load(const std::string& key) {
    auto handle = E().Assets().LoadAsync<T>(key);
    handle.WaitForCompletion();
    EXPECT_EQ(handle.Status(), engine::AssetStatus::Succeeded) << key << ": " << handle.Error();
    return handle.Result();
  }

  Rig& Female() { return rigs_.at("Female"); }
  Rig& RigFor(const std::string& clip) { return rigs_.at(clip.rfind("Male_", 0) == 0 ? "Male" : "Female"); }

 private:
  std::map<std::string, Rig> rigs_;
};
