// Cloth: chains, colliders, building and the running state.
#include "engine/cloth/cloth.h"

#include "engine/cloth/cloth_collider.h"
#include "engine/cloth/cloth_registry.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

Cloth::~Cloth() {
  if (registry_) registry_->Remove(*this);
}

void Cloth::AddChain(SceneObject& root) {
  std::vector<Ref<SceneObject>> chain;
  for (SceneObject* o = &root; o; o = o->Children().empty() ? nullptr : o->Children().front()) chain.emplace_back(*o);
  chains.push_back(std::move(chain));
}

void Cloth::SetCollider(std::size_t index, ClothCollider& collider) {
  if (colliders.size() <= index) colliders.emplace_back(collider);
  else colliders[index] = Ref<ClothCollider>(collider);
}

// Bones are matched by object name; one without a live match keeps its present reference. A cloth
// already built is rebuilt, since its simulated chains and rest values came from the old bones.
void Cloth::ReplaceTransforms(const std::unordered_map<std::string, Ref<SceneObject>>& bones) {
  for (auto& chain : chains)
    for (Ref<SceneObject>& bone : chain) {
      const SceneObject* b = bone.TryGet();
      if (!b) continue;
      const auto it = bones.find(b->Name());
      if (it != bones.end() && it->second.TryGet()) bone = it->second;
    }
  if (built_) Build();
}

// Flattens the usable chains into arrays shared by all of them, starting from empty so that it can
// run again after the chains change. The bones' local placement at the moment of the call becomes
// the rest pose.
void Cloth::Build() {
  simulated_.clear();
  restPosition_.clear();
  restScale_.clear();
  restRotation_.clear();
  for (std::size_t c = 0; c < chains.size(); ++c) {
    const auto& bones = chains[c];
    bool whole = bones.size() >= 2;
    for (std::size_t i = 0; whole && i < bones.size(); ++i) {
      const SceneObject* b = bones[i].TryGet();
      whole = b && (i == 0 || b->Parent() == bones[i - 1].TryGet());
    }
    if (!whole) {
      log::Warn("{}: chain {} is left out: it needs two bones or more, each the child of the one before", DebugPath(), c);
      continue;
    }
    // The size before this chain's bones are added is its first index: chains of 3 and 4 bones
    // start at 0 and 3.
    simulated_.push_back({bones, restPosition_.size(), false, false});
    for (const Ref<SceneObject>& bone : bones) {
      const Transform& t = bone->GetTransform();
      restPosition_.push_back(t.LocalPosition());
      restRotation_.push_back(t.LocalRotation());
      restScale_.push_back(t.LocalScale());
    }
  }
  const std::size_t n = restPosition_.size();
  for (auto* v : {&pos_, &prev_, &animated_, &animatedBefore_, &animatedAtStep_, &out_, &target_}) v->assign(n, glm::vec3(0));
  lengths_.assign(n, 0);
  animatedTurn_.assign(n, glm::quat(1, 0, 0, 0));
  built_ = true;
  restart_ = true;
}

void Cloth::Start() {
  if (!built_) Build();
  running_ = true;
  restart_ = true;
  // An enable that came while the cloth was not running returned early, so registration is made up
  // for here; running_ has to be set first.
  if (IsActiveAndEnabled()) OnEnabled();
}

void Cloth::Stop() {
  running_ = false;
  if (registry_) registry_->Remove(*this);
}

// Each chain's root is not counted: chains of 3 and 4 bones give 7 - 2 = 5.
std::size_t Cloth::JointCount() const { return restPosition_.size() - simulated_.size(); }

Routine Cloth::OnFirstFrame() {
  if (autoBuild && !running_) Start();
  return {};
}

void Cloth::OnEnabled() {
  restart_ = true;
  if (!running_) return;
  if (!registry_) registry_ = detail::ClothRegistry::ForCurrentEngine();
  registry_->Add(*this);
}

void Cloth::OnDisabled() {
  // Unlike in Stop, running_ stays set, so enabling again registers the cloth and restarts it.
  if (registry_) registry_->Remove(*this);
}

}  // namespace engine
