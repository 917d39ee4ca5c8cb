#include "engine/cameras/camera_registry.h"

#include <algorithm>

#include "engine/cameras/camera_brain.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/engine.h"

namespace engine::detail {

std::shared_ptr<CameraRegistry> CameraRegistry::ForCurrentEngine() {
  // One engine runs at a time; a registry whose engine is gone has been let go by its systems.
  static std::weak_ptr<CameraRegistry> current;
  Engine& engine = Engine::Get();
  std::shared_ptr<CameraRegistry> registry = current.lock();
  if (registry && registry->engine_ == &engine) return registry;
  registry = std::make_shared<CameraRegistry>();
  registry->engine_ = &engine;
  engine.AddSystem(Phase::Cameras, [registry] { registry->Update(); });
  current = registry;
  return registry;
}

void CameraRegistry::Add(VirtualCamera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}
void CameraRegistry::Remove(VirtualCamera& camera) { std::erase(cameras_, &camera); }
void CameraRegistry::Add(CameraBrain& brain) {
  if (std::find(brains_.begin(), brains_.end(), &brain) == brains_.end()) brains_.push_back(&brain);
}
void CameraRegistry::Remove(CameraBrain& brain) { std::erase(brains_, &brain); }

VirtualCamera* CameraRegistry::Live() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* c : cameras_)
    if (!best || c->priority > best->priority || (c->priority == best->priority && c->Stamp() > best->Stamp())) best = c;
  return best;
}

// Steps run no game code, so the lists cannot change while they are walked.
void CameraRegistry::Update() {
  const Clock& clock = engine_->GetClock();
  for (VirtualCamera* c : cameras_) Guarded(*c, "VirtualCamera", [&] { c->Step(c->realTime ? clock.RealDelta() : clock.Delta()); });
  VirtualCamera* live = Live();
  for (CameraBrain* b : brains_) Guarded(*b, "CameraBrain", [&] { b->Step(live, b->realTime ? clock.RealDelta() : clock.Delta()); });
}

}  // namespace engine::detail
