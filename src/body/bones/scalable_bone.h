#pragma once
// ScalableBone: one bone of a rig laid out flat. Every bone is a direct child of its rig's
// "root" transform, so no bone inherits another's scale; it remembers its logical parent and is
// put back in its place relative to that parent every late frame (by its ScalableBonesManager:
// the job path of ScalableBoneJobManager, or UpdateAll on the main thread).
//
// The logical-parent data (parent, parentScalableBone, originalLocalPosition, relativeRotation,
// initialized, currentVersion) is either filled in by the rig builder (initialized = true) or
// taken at creation from the bone's pose relative to `parent` (the hierarchy parent when
// unset). Game code changes only local scales and positionOffset; SetPosition / SetRotation move
// a bone so that its new pose becomes its relation to the parent (on both paths).
//
// A parent that is destroyed, or whose scene object no longer carries a bone, counts as no
// parent: the bone then follows nothing. Main thread only, except that the job path's workers
// read and write this bone's own fields while the main thread waits for them.

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "body/bones/bone_space.h"
#include "body/bones/bone_types.h"
#include "engine/core/log.h"
#include "engine/engine.h"

class ScalableBonesManager;
class ScalableBoneJobManager;

class ScalableBone : public engine::Component {
 public:
  engine::Ref<ScalableBone> parentScalableBone;
  engine::Ref<engine::SceneObject> parent;  // the logical parent transform
  bool bindPosition = true;
  bool bindRotation = true;
  glm::vec3 positionOffset{0};  // added to originalLocalPosition, in the parent's space
  bool visible = true;          // not read at run time
  glm::vec3 prePositionOffset{0};
  glm::vec3 originalLocalPosition{0};
  glm::quat relativeRotation{0, 0, 0, 0};  // world rotation relative to the parent's
  glm::vec3 preLocalPosition{0};
  glm::vec3 preLocalScale{0};
  glm::quat preLocalRotation{0, 0, 0, 0};
  bool initialized = false;
  bool transformed = false;
  int depth = 0;
  int index = 0;       // within its depth list (job path)
  int totalIndex = 0;  // within the job manager's flat list
  int parentIndex = 0;
  bool sorted = false;  // not read at run time
  bool isBeingDragged = false;
  TypeOfChange typeOfChange = TypeOfChange::None;
  TypeOfChange preTypeOfChange = TypeOfChange::None;
  engine::Ref<ScalableBonesManager> scalableBonesManager;
  std::vector<engine::Ref<ScalableBone>> childrenScalableBone;
  int currentVersion = 0;
  bool hasParent = false;

  ~ScalableBone() override;

  bool IsRegistered() const { return isRegistered_; }
  void SetIsRegistered(bool registered) { isRegistered_ = registered; }
  bool Transformed() const { return transformed; }
  // Reading the dragged flag consumes it.
  bool IsBeingDragged() { return std::exchange(isBeingDragged, false); }
  void SetIsBeingDragged(bool dragged) { isBeingDragged = dragged; }
  const glm::vec3& OriginalLocalPosition() const { return originalLocalPosition; }
  bool HasParent() const { return hasParent; }
  // Whether the job path updates this bone (not the component's own enabled flag).
  bool BoneEnabled() const { return boneEnabled_; }
  void SetBoneEnabled(bool enabled) { boneEnabled_ = enabled; }
  int Depth() const { return depth; }

  void SetParent(engine::SceneObject* transform);
  // Moves the bone and marks it dragged: the next update keeps it there.
  void SetPosition(const glm::vec3& worldPosition);
  void SetRotation(const glm::quat& worldRotation);

  // While one lives (a rig's single-threaded pass, main thread), bones under `root` compute
  // their world values from the root's placement taken once, and a bone updated earlier in the
  // pass hands its children its world matrix. Outside a pass the transforms are asked.
  class UpdatePass {
   public:
    explicit UpdatePass(const RootSpace& root);
    ~UpdatePass();
    UpdatePass(const UpdatePass&) = delete;
    UpdatePass& operator=(const UpdatePass&) = delete;

   private:
    const RootSpace* previous_;
  };

  // The single-threaded update, whole or step by step.
  void UpdateAll();
  void BeforeUpdateBone();
  void OnUpdateBone();
  void AfterUpdateBone();
  // Puts the bone where its parent says (runs the creation step first when needed).
  void FollowParentBone();

  // The parent's bone component, filled in from `parent` when missing; nullptr when none.
  ScalableBone* ParentBone();
  void AddChildren(ScalableBone& bone);
  // depth := number of logical ancestors that carry a bone (a loop of parents logs an error
  // and counts as depth 0).
  void UpdateDepth();
  void UpdateParentIndex();
  void SetIndex(int i) { index = i; }
  // The creation step: logical-parent data from the current pose, unless already stored.
  void Initialize();

  // "<frame>:<name>" then ",<value>" for each value.
  template <class... V>
  void LogEachFrame(const V&... values) const {
    std::string line = fmt::format("{}:{}", engine::Time().FrameCount(), Owner().Name());
    ((line += fmt::format(",{}", values)), ...);
    engine::log::Info("{}", line);
  }

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  friend class ScalableBoneJobManager;
  // The relation to the parent taken anew from the current pose (a drag).
  void CaptureRelation(engine::Transform& parentTransform);

  struct WorldPose {
    glm::mat4 matrix;
    glm::quat rotation;
  };
  // The world pose of `o` (a bone's object or a parent), from this pass when it can be.
  static WorldPose WorldOf(const engine::SceneObject& o, const ScalableBone* bone);
  glm::quat OwnRotation() const;
  void Follow(bool turn, const engine::SceneObject& parentObject, const ScalableBone* parentBone);
  void SetWorld(const glm::vec3* position, const glm::quat* rotation);

  static inline const RootSpace* passRoot_ = nullptr;
  static inline std::uint64_t passId_ = 0;
  std::uint64_t passStamp_ = 0;  // the pass whose end pose passPose_ holds
  WorldPose passPose_{};

  bool isRegistered_ = false;
  bool boneEnabled_ = false;
  int registeredDepth_ = -1;  // the job manager's list that holds it
};
