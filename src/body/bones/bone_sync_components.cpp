/*
 * Copies world position and rotation between paired bones in list order, leaving scale alone; the
 * two components differ only in direction and in how they get their pairs.
 */
#include "body/bones/bone_sync_components.h"

namespace {
void Copy(const std::vector<TransformPair>& pairs, bool toCoupled) {
  for (const TransformPair& p : pairs) {
    engine::SceneObject* decoupled = p.decoupledBone.TryGet();
    engine::SceneObject* coupled = p.coupledBone.TryGet();
    if (!decoupled || !coupled) continue;
    engine::Transform& from = (toCoupled ? decoupled : coupled)->GetTransform();
    engine::Transform& to = (toCoupled ? coupled : decoupled)->GetTransform();
    to.SetPosition(from.Position());
    to.SetRotation(from.Rotation());
  }
}
}  // namespace

void ReadTransform::OnLateFrame() {
  Copy(bonePair, true);
}

void WriteTransform::OnEnabled() {
  if (!SyncBonePair) return;
  if (auto* read = Owner().GetComponent<ReadTransform>(); read && !read->bonePair.empty())
    bonePair = read->bonePair;
}

void WriteTransform::OnLateFrame() {
  Copy(bonePair, false);
}
